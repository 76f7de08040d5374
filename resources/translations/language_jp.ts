<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>マウスの左ボタンまたは右ボタンでドラッグします。
 - SHIFT キーを押しながらで自由にサイズ変更
 - COMMAND キーを押しながらで拡大縮小のみ
 - ALT キーを押しながらで回転のみ
 - ダブルクリックで回転を元に戻す</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>最背面へ移動</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>コンテンツの削除</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>選択した %1 個のコンテンツをすべて削除します。続行しますか？</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>最背面へ移動</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 を変換しています</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 を圧縮しています</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF ファイルを書き込めません:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>このファイルを開けません。ファイルが破損しているか、対応していない形式です。</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF エディター</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>写真から GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>動画から GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF エディター</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>動画のプレビューを表示できません。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>写真から GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n 枚の画像を読み込めなかったため、GIF から除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>%1 を変換しています</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 を圧縮しています</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF ファイルを書き込めません:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>このファイルを開けません。ファイルが破損しているか、対応していない形式です。</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">最前面へ移動</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">前面へ移動</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">背面へ移動</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">最背面へ移動</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">削除</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>テキストの編集</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>ダブルクリックして編集...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">最前面へ移動</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">前面へ移動</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">背面へ移動</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">最背面へ移動</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストの編集</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>テキストの曲線を編集</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>テキストの形状を削除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">削除</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 を変換しています</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 を圧縮しています</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF ファイルを書き込めません:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>このファイルを開けません。ファイルが破損しているか、対応していない形式です。</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>動画から GIF</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">言語</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>この画面を終了しますか？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>このファイルを開けません。ファイルが破損しているか、対応していない形式です。</translation>
    </message>
</context>
</TS>
