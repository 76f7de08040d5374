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
        <source>Layer</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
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
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>تعذّر تحميل الملف.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>تعذّر تحميل الملف.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>لا يزال التصدير الأخير إلى هذا الملف قيد الإنهاء. يرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>حجم الإخراج %1 × %2 كبير جدًا. يرجى اختيار حجم أصغر.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>الترتيب</translation>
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
    <message>
        <source>Perspective</source>
        <translation>المنظور</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>لون الظل</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>اختر لون الظل</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>اختيار لون الشكل</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>بدون شكل</translation>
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
    <message>
        <source>GIF Adjustment</source>
        <translation>ضبط GIF</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>حجم GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>إعدادات GIF</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>اسحب هنا لقص ملف GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>فتح GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (بلا نهاية)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>تدوير اللوحة معًا</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>حجم GIF الأصلي</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>ملاءمة ضمن</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">إلغاء</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">تصدير</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>فتح GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ملصق</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>تصدير GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>الإطار الأول</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>الإطار الأخير</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>تغيير الحجم بشكل متناسب</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>اختر لون الخلفية</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (بلا نهاية)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>عكسي</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>هذا مربع &quot;إضافة محتوى&quot;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>هذا المربع الأيمن</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>تم رفض الإذن.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>الذاكرة غير كافية.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>هذا الاسم رابط أنشأه مستخدم آخر في مجلد مشترك: لا يتم اتباعه، حتى لا يُستبدل أي من ملفاتك من خلاله.</translation>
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
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>ملاءمة ضمن 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>ملاءمة ضمن 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>ملاءمة ضمن 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>ملاءمة ضمن 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>ملاءمة ضمن 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>ملاءمة ضمن 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>ملاءمة ضمن 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>ملاءمة ضمن 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>صورة مربعة (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram مربع</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>عمودي (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram عمودي</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>أفقي (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram أفقي</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>القصص (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>قصص Instagram</translation>
    </message>
    <message>
        <source>HD (1080x1920 - 9:16)</source>
        <translation>عالي الدقة (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok HD</source>
        <translation>Tiktok عالي الدقة</translation>
    </message>
    <message>
        <source>General (720x1280 - 9:16)</source>
        <translation>عام (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok عام</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>رابط/منشور (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>منشور Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>ريل (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>ريل Facebook</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>منشور (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>منشور Twitter</translation>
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
    <message>
        <source>Frame Adjustment</source>
        <translation>ضبط الإطار</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>حجم GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>إعدادات GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>لا يمكن فتح هذه الصور. إما أنها تالفة أو غير مدعومة:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>اسحب الصورة المصغّرة لإعادة الترتيب</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">تصدير</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">إلغاء</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>شائع</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>إضافة إطارات</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ملصق</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>تصدير GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (بلا نهاية)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>x</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>تغيير الحجم بشكل متناسب</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">اختر لون الظل</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>المدة (مللي ثانية)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>اختر لون الخلفية</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>عدم الإظهار مرة أخرى.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>هل تريد إزالة هذا الإطار؟</translation>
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
        <source>Fine-tuning</source>
        <translation>ضبط دقيق</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>قلب عمودي</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>قلب عمودي</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>أحمر:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>أخضر:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>أزرق:</translation>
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
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>ملفات GIF</translation>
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
        <translation type="vanished">الرئيسية</translation>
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
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>تم تحديد %1 من الصور</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>تم تحديد %1 من العناصر</translation>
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
        <source>Curve</source>
        <translation>منحنى</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>وقت البداية</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت النهاية</translation>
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
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>ينتهي الفيديو مبكرًا عند %1: يحتوي ملف GIF على المقطع من %2 إلى %1 بدلًا من %2 إلى %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>فيديو إلى GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>ضبط الفيديو</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>حجم GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>إعدادات GIF</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>تعذّر عرض معاينة الفيديو.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>اسحب هنا لقص الفيديو</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>تعذّر فتح الملف الحالي. إما أنه تالف أو غير مدعوم.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>حجم الفيديو الأصلي</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>ملاءمة ضمن</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>ينتهي هذا الفيديو مبكرًا: تتوقف صوره عند %1، مع أن الملف يذكر أن طوله %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>ربما يكون الملف تالفًا أو لم يُنسخ بالكامل. يمكن تحويل الجزء حتى %1 فقط إلى GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>فتح فيديو</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ملصق</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>تصدير GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>تغيير الحجم بشكل متناسب</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>اختر لون الخلفية</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (بلا نهاية)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>عكسي</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البداية</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت النهاية</translation>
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
