<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>更新程式</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>剩餘時間：0 分鐘</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>約 1 小時</translation>
    </message>
    <message>
        <source>about %1 hours</source>
        <translation>約 %1 小時</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>無法執行已下載的安裝套件！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>下載完成！</translation>
    </message>
    <message>
        <source>The installer will open separately</source>
        <translation>安裝程式將另外開啟</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>按一下「確定」開始安裝更新</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>安裝更新時可能需要結束應用程式。這是必要的更新，現在結束將會關閉應用程式</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>安裝更新時可能需要結束應用程式。</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>按一下「開啟」按鈕以套用更新</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>找不到已下載的更新！</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>您確定要取消下載嗎？這是必要的更新，現在結束將會關閉應用程式</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>您確定要取消下載嗎？</translation>
    </message>
    <message>
        <source>The update is larger than expected.</source>
        <translation>更新檔比預期的大。</translation>
    </message>
    <message>
        <source>The download timed out.</source>
        <translation>下載逾時。</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 的 %1 版已發布！</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>要立即下載更新嗎？這是必要的更新，現在結束將會關閉應用程式。</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>要立即下載更新嗎？</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>恭喜！您使用的是最新版本的 %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>目前沒有可用的更新</translation>
    </message>
</context>
</TS>
