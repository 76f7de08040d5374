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
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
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
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>このファイルへの前回の書き出しはまだ完了処理中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>出力サイズ %1 x %2 は大きすぎます。もっと小さいサイズを選んでください。</translation>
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
        <translation>幅</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>重なり順</translation>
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
    <message>
        <source>Perspective</source>
        <translation>遠近</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>影の色</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>影の色を選択</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>図形の色を選択</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>形状なし</translation>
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
    <message>
        <source>GIF Adjustment</source>
        <translation>GIF の調整</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF のサイズ</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF の設定</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>ここをドラッグして GIF をトリミング</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>GIF を開く</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>このファイルを開けません。ファイルが破損しているか、対応していない形式です。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (無限)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>キャンバスも一緒に回転</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>元の GIF サイズ</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>指定サイズに収める</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">書き出し</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>GIF を開く</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF を書き出す</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>開始フレーム</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>終了フレーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>背景色を選択</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>ループ回数</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (無限)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>再生順</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>「コンテンツの追加」エリアです</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>右側のエリアです</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>そのようなファイルまたはフォルダーはありません。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>この名前は、別のユーザーが共有フォルダーに作成したリンクです。あなたのファイルがこのリンクを通じて置き換えられないよう、リンク先は使用しません。</translation>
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
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>160x160 に収める</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>320x320 に収める</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>640x640 に収める</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>800x800 に収める</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>1024x1024 に収める</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>1280x1280 に収める</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>1440x1440 に収める</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>1920x1920 に収める</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>正方形の写真 (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram 正方形</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>縦向き (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram 縦向き</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>横向き (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram 横向き</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>ストーリーズ (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Instagram ストーリーズ</translation>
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
        <translation>標準 (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok 標準</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>リンク/投稿 (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook 投稿</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>リール (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Facebook リール</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>投稿 (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter 投稿</translation>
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
    <message>
        <source>Frame Adjustment</source>
        <translation>フレームの調整</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF のサイズ</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF の設定</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>これらの画像を開けません。破損しているか、サポートされていない形式です:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>サムネイルをドラッグして並べ替え</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">書き出し</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>フレームを追加</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF を書き出す</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>ループ回数</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (無限)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>x</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">影の色を選択</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>表示時間 (ミリ秒)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>背景色を選択</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>このフレームを削除しますか？</translation>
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
        <source>Fine-tuning</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>上下反転</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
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
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>GIF ファイル</translation>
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
        <translation type="vanished">ホーム</translation>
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
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 枚の画像を選択中</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 個のオブジェクトを選択中</translation>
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
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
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
        <translation>終了時間</translation>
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
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>動画は %1 で途中終了しています。GIF には %2 から %3 ではなく、%2 から %1 までが含まれます。</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>動画から GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>動画の調整</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF のサイズ</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF の設定</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>動画のプレビューを表示できません。</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>ここをドラッグして動画をトリミング</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>このファイルを開けません。ファイルが破損しているか、対応していない形式です。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>元の動画サイズ</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>指定サイズに収める</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>この動画は途中で終わっています。ファイル上の長さは %2 ですが、映像は %1 で止まります。</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>ファイルが破損しているか、コピーが不完全な可能性があります。GIF にできるのは %1 までの部分だけです。</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>動画を開く</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF を書き出す</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>背景色を選択</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>ループ回数</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (無限)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>再生順</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時間</translation>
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
