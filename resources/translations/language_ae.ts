<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>اسحب بزر الفأرة الأيسر أو الأيمن.
 - اضغط SHIFT لتغيير الحجم بحرية
 - اضغط COMMAND للتكبير والتصغير فقط
 - اضغط ALT للتدوير فقط
 - انقر نقرًا مزدوجًا لإلغاء التدوير.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>إلى المقدمة</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>إلى الخلف</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>حذف المحتوى</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>سيتم حذف كل العناصر المحددة وعددها %1، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>إلى المقدمة</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>إلى الخلف</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>جارٍ تحويل %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>جارٍ ضغط %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>تعذرت كتابة ملف GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>محرر GIF</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>صور إلى GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>فيديو إلى GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>محرر GIF</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>تعذّر عرض معاينة الفيديو.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>تم تغيير اللغة بنجاح، يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>تم تغيير اللغة بنجاح، يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>صور إلى GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>تعذّرت قراءة %n من الصور، فاستُبعدت من ملف GIF.</numerusform>
            <numerusform>تعذّرت قراءة %n من الصور، فاستُبعدت من ملف GIF.</numerusform>
            <numerusform>تعذّرت قراءة %n من الصور، فاستُبعدت من ملف GIF.</numerusform>
            <numerusform>تعذّرت قراءة %n من الصور، فاستُبعدت من ملف GIF.</numerusform>
            <numerusform>تعذّرت قراءة %n من الصور، فاستُبعدت من ملف GIF.</numerusform>
            <numerusform>تعذّرت قراءة %n من الصور، فاستُبعدت من ملف GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>جارٍ تحويل %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>جارٍ ضغط %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>تعذرت كتابة ملف GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">إلى المقدمة</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">إلى الخلف</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">إزالة</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>انقر نقرًا مزدوجًا للتحرير...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">إلى المقدمة</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">إلى الخلف</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>تحرير منحنى النص</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>إزالة شكل النص</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">إزالة</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>جارٍ تحويل %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>جارٍ ضغط %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>تعذرت كتابة ملف GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>فيديو إلى GIF</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">مساعدة</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">الأسئلة الشائعة حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">اللغة</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">تم تغيير اللغة بنجاح، يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>هل تريد المغادرة؟</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>هل أنت متأكد من أنك تريد إنهاء البرنامج؟</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
</context>
</TS>
