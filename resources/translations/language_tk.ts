<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Farenin sol ya da sağ tuşuyla sürükleyin.
 - Serbestçe boyutlandırmak için SHIFT tuşunu basılı tutun
 - Yalnızca ölçeklemek için COMMAND tuşunu basılı tutun
 - Yalnızca döndürmek için ALT tuşunu basılı tutun
 - Döndürmeyi sıfırlamak için çift tıklayın.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Katman</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>En Öne Getir</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne Getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Arkaya Gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En Arkaya Gönder</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>İçeriği sil</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Seçili %1 içeriğin tümü silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>En Öne Getir</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne Getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Arkaya Gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En Arkaya Gönder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Dosya yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Dosya yüklenemedi.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>Bu dosyaya yapılan son dışa aktarma hâlâ tamamlanıyor. Lütfen birazdan tekrar deneyin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>%1 x %2 çıktı boyutu çok büyük. Lütfen daha küçük bir boyut seçin.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>En Öne Getir</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne Getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Arkaya Gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En Arkaya Gönder</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektif</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Gölge Rengi</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Gölge rengini seçin</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Şekil rengini seç</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Kenar Boşluğu</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Şekil Yok</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 dönüştürülüyor</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 sıkıştırılıyor</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF dosyası yazılamıyor:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Geçerli dosya açılamıyor. Dosya hasarlı ya da desteklenmiyor.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF Düzenleyici</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>GIF Ayarlama</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF Boyutu</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF Ayarları</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>GIF&apos;i kırpmak için buraya sürükleyin</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>GIF Aç</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Geçerli dosya açılamıyor. Dosya hasarlı ya da desteklenmiyor.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (sonsuz)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Tuvali de Döndür</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Özgün GIF Boyutu</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Şuna sığdır</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">İptal</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Dışa Aktar</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>GIF Aç</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Çıkartma</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Yansıt</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF&apos;i Dışa Aktar</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Başlangıç Karesi</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Bitiş Karesi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Orantılı Ölçekle</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Arka plan rengini seçin</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Döngü Sayısı</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (sonsuz)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Bu, &quot;İçerik ekle&quot; kutusudur</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Bu, sağ kutudur</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>İzin reddedildi.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Böyle bir dosya veya klasör yok.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Bu ad, başka bir kullanıcının paylaşılan bir klasörde oluşturduğu bir bağlantıdır: hiçbir dosyanızın onun aracılığıyla değiştirilmemesi için izlenmez.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Fotoğraftan GIF&apos;e</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Videodan GIF&apos;e</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF Düzenleyici</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>160x160 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>320x320 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>640x640 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>800x800 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>1024x1024 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>1280x1280 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>1440x1440 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>1920x1920 boyutuna sığdır</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Kare Fotoğraf (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram Kare</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Dikey (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram Dikey</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Yatay (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram Yatay</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Hikâyeler (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Instagram Hikâyeleri</translation>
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
        <translation>Genel (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok Genel</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Bağlantı/Gönderi (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook Gönderisi</translation>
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
        <translation>Gönderi (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter Gönderisi</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Video önizlemesi gösterilemiyor.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ürün SSS</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri Hizmetleriyle İletişim</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Dil başarıyla değiştirildi, lütfen uygulamayı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ürün SSS</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri Hizmetleriyle İletişim</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Dil başarıyla değiştirildi, lütfen uygulamayı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Fotoğraftan GIF&apos;e</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Kare Ayarlama</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF Boyutu</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF Ayarları</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Bu resimler açılamıyor. Hasarlı veya desteklenmiyor:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Sıralamak için küçük resmi sürükleyin</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Dışa Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">İptal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Yaygın</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Kare Ekle</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Çıkartma</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Yansıt</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF&apos;i Dışa Aktar</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Döngü Sayısı</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (sonsuz)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Orantılı Ölçekle</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Gölge rengini seçin</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Süre (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Arka plan rengini seçin</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Bir daha gösterme.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Bu kareyi kaldırmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n resim okunamadı ve GIF&apos;e eklenmedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>%1 dönüştürülüyor</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 sıkıştırılıyor</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF dosyası yazılamıyor:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Geçerli dosya açılamıyor. Dosya hasarlı ya da desteklenmiyor.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>İnce Ayar</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Dikey Çevir</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Yansıt</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Dikey Çevir</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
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
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>GIF dosyaları</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Metni Düzenle</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı Çizili</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Ana Sayfa</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 resim seçildi</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 nesne seçildi</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Düzenlemek için çift tıklayın...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Metni Düzenle</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Metin Eğrisini Düzenle</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Metin Şeklini Kaldır</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Eğri</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Başlangıç Zamanı</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Zamanı</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 dönüştürülüyor</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 sıkıştırılıyor</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF dosyası yazılamıyor:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Geçerli dosya açılamıyor. Dosya hasarlı ya da desteklenmiyor.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>Video erken bitiyor, %1 konumunda: GIF, %2 – %3 yerine %2 – %1 aralığını içeriyor.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Videodan GIF&apos;e</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Video Ayarlama</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF Boyutu</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF Ayarları</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Video önizlemesi gösterilemiyor.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Videoyu kırpmak için buraya sürükleyin</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Geçerli dosya açılamıyor. Dosya hasarlı ya da desteklenmiyor.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Özgün Video Boyutu</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Şuna sığdır</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Bu video erken bitiyor: görüntüler %1 konumunda duruyor, ancak dosya uzunluğu %2 olarak belirtiyor.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Dosya hasarlı ya da eksik kopyalanmış olabilir. Yalnızca %1 konumuna kadarki bölüm GIF&apos;e dönüştürülebilir.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video Aç</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Çıkartma</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Yansıt</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF&apos;i Dışa Aktar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Orantılı Ölçekle</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Arka plan rengini seçin</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Döngü Sayısı</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (sonsuz)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Zamanı</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Zamanı</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Ürün SSS</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Müşteri Hizmetleriyle İletişim</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Dil</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">Dil başarıyla değiştirildi, lütfen uygulamayı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Geçerli dosya açılamıyor. Dosya hasarlı ya da desteklenmiyor.</translation>
    </message>
</context>
</TS>
