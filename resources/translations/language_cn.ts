<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>使用滑鼠左鍵或右鍵拖曳。
 - 按住 SHIFT 可自由調整大小
 - 按住 COMMAND 僅縮放
 - 按住 ALT 僅旋轉
 - 按兩下可還原旋轉。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>移至最上層</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>移至最下層</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>刪除內容</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>將刪除所有已選取的 %1 個內容，是否繼續？</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>移至最上層</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>移至最下層</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>無法載入檔案。</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>無法載入檔案。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>上一次匯出到此檔案的作業仍在完成中。請稍後再試。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>輸出尺寸 %1 x %2 太大。請選擇較小的尺寸。</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>移至最上層</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>移至最下層</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>陰影色彩</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>選擇陰影色彩</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>選擇形狀顏色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>無形狀</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>正在轉換 %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>正在壓縮 %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>無法寫入 GIF 檔案：
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF 編輯器</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>GIF 調整</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF 大小</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF 設定</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>拖曳此處以剪輯 GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>開啟 GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (無限)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>一併旋轉畫布</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>原始 GIF 大小</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>縮放至</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">匯出</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>開啟 GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>匯出 GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始畫格</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>結束畫格</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>等比例縮放</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>選擇背景色彩</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>畫格速率</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (無限)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>播放順序</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>這是「新增內容」區</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>這是右側區</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>權限不足。</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>沒有這個檔案或資料夾。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>此名稱是其他使用者在共用資料夾中建立的連結：不會跟隨它，以免您的任何檔案因此被取代。</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>圖片轉 GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>影片轉 GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF 編輯器</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>縮放至 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>縮放至 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>縮放至 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>縮放至 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>縮放至 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>縮放至 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>縮放至 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>縮放至 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>方形相片 (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram 方形</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>直向 (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram 直向</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>橫向 (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram 橫向</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>限時動態 (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Instagram 限時動態</translation>
    </message>
    <message>
        <source>HD (1080x1920 - 9:16)</source>
        <translation>HD (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok HD</source>
        <translation>Tiktok HD</translation>
    </message>
    <message>
        <source>General (720x1280 - 9:16)</source>
        <translation>一般 (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok 一般</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>連結/貼文 (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook 貼文</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reels (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Facebook Reels</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>貼文 (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter 貼文</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>無法顯示影片預覽。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>語言已切換成功，請重新啟動應用程式。</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>語言已切換成功，請重新啟動應用程式。</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>圖片轉 GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>畫格調整</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF 大小</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF 設定</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>無法開啟這些圖片。它們已損壞或不受支援：</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>拖曳縮圖以調整順序</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">匯出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>新增畫格</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>匯出 GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (無限)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>x</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>等比例縮放</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">選擇陰影色彩</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>持續時間 (毫秒)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>選擇背景色彩</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>不再顯示。</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>要移除這個畫格嗎？</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>有 %n 張圖片無法讀取，已從 GIF 中略過。</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>正在轉換 %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>正在壓縮 %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>無法寫入 GIF 檔案：
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>微調</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>垂直翻轉</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色彩：</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>紅：</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>綠：</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>藍：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>GIF 檔案</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">首頁</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>已選取 %1 張圖片</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>已選取 %1 個物件</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>按兩下以編輯...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>編輯文字曲線</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>移除文字形狀</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>正在轉換 %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>正在壓縮 %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>無法寫入 GIF 檔案：
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>影片提前結束於 %1：GIF 包含 %2 至 %1，而非 %2 至 %3。</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>影片轉 GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>影片調整</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF 大小</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF 設定</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>無法顯示影片預覽。</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>拖曳此處以剪輯影片</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>原始影片大小</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>縮放至</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>此影片提前結束：畫面停在 %1，但檔案標示的長度為 %2。</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>檔案可能已損毀或未完整複製。只有 %1 之前的部分可以製成 GIF。</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>開啟影片</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>匯出 GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>等比例縮放</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>選擇背景色彩</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>畫格速率</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (無限)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>播放順序</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">說明</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">線上說明</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">聯絡客服</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">關於</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">語言</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">語言已切換成功，請重新啟動應用程式。</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>您確定要離開嗎？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>您確定要結束程式嗎？</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損毀或不受支援。</translation>
    </message>
</context>
</TS>
