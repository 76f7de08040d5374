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
        <source>To Front</source>
        <translation type="vanished">En Öne Getir</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Öne Getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Arkaya Gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">En Arkaya Gönder</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Kaldır</translation>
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
        <translation>Ana Sayfa</translation>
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
        <source>To Front</source>
        <translation type="vanished">En Öne Getir</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Öne Getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Arkaya Gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">En Arkaya Gönder</translation>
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
        <source>Remove</source>
        <translation type="vanished">Kaldır</translation>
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
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Videodan GIF&apos;e</translation>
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
