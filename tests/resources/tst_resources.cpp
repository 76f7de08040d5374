/*
 * Opens resource paths through the Qt classes that consume them and checks what comes back:
 * pixels, style sheet text, painted widgets, translated strings and library paths. Most checks are
 * table driven: a _data slot fills rows, and the slot of the same name runs once per row and
 * fetches its columns by name. Picture checks share statsOf(), which reduces an image to a few
 * numbers, so they judge visibility and greyness instead of comparing with stored images. The
 * style sheet and the translator are installed application-wide for one check and taken out again
 * at its end.
 */
#include <QtTest>
#include <QtWidgets>

// The compiled-in resource trees: every image the interface loads by path, the dark style sheet,
// the translation catalogues and the Qt configuration. The test links the resource library only,
// so the trees must register themselves before main.
class tst_Resources : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: renaming a test without its _data slot leaves it without a
    // table, and QFETCH then finds no column.
    void treesRegistered_data();
    void treesRegistered();
    void images_data();
    void images();
    void pathsWithoutSuffix_data();
    void pathsWithoutSuffix();
    void highDensityVariants_data();
    void highDensityVariants();
    void disabledVariants_data();
    void disabledVariants();
    void styleSheetStart();
    void styleSheetImages();
    void styleSheetParsesAndStylesWidgets();
    void catalogues_data();
    void catalogues();
    void germanCatalogueTranslates();
    void englishCatalogueIsIdentity();
    void countedTextsHavePluralForms_data();
    void countedTextsHavePluralForms();
    void qtConfKeepsQtPaths();
};

namespace {

// Each suffix keeps its leading underscore because catalogues_data() appends it directly to
// "language" and "update". The 16 entries therefore give 32 rows, and a new language needs a
// catalogue in both trees.
const QStringList kLanguageSuffixes = {"_ae", "_cn", "_da", "_du", "_en", "_fr", "_de", "_gr",
                                       "_it", "_jp", "_no", "_pr", "_ru", "_sp", "_sw", "_tk"};

// Both means stay 0 when no pixel is visible, so check visible before reading anything into a low
// chroma.
struct ImageStats
{
    int visible = 0;        // pixels with alpha > 32
    double maxChannel = 0;  // mean of max(r, g, b) over visible pixels
    double chroma = 0;      // mean of max - min over visible pixels
    // Compares whole pixels, alpha included, and counts the invisible ones too.
    bool uniform = true;    // all pixels the same colour
};

// Walks every pixel once. The image must hold at least one pixel, since (0, 0) is read first;
// callers check for a null image beforehand.
ImageStats statsOf(const QImage &source)
{
    // One unpremultiplied 32-bit layout for every source format, so the colour of a
    // half-transparent pixel is not darkened by its alpha.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    ImageStats s;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Done before the alpha test, so a single-coloured glyph on a transparent background
            // counts as not uniform.
            if (p != first)
                s.uniform = false;
            // Leaves out the background and the faintest edge pixels, whose colour would distort
            // the means. Alpha 33 is the first value that counts.
            if (qAlpha(p) <= 32)
                continue;
            // A pixel of (200, 120, 80) adds 200 to maxChannel and 200 - 80 = 120 to chroma; a
            // grey of (90, 90, 90) adds 90 and 0.
            const int hi = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
            const int lo = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            ++s.visible;
            s.maxChannel += hi;
            s.chroma += hi - lo;
        }
    // Until here the two fields hold sums. The guard avoids a division by zero for a fully
    // transparent image.
    if (s.visible) {
        s.maxChannel /= s.visible;
        s.chroma /= s.visible;
    }
    return s;
}

// Returns an empty string when the file cannot be opened; the callers notice through their own
// comparisons, not through an error here.
QString readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

void tst_Resources::treesRegistered_data()
{
    QTest::addColumn<QString>("prefix");
    for (const char *p : {":/data", ":/social", ":/qm", ":/qss", ":/qss/darkstyle", ":/timeline",
                          ":/icons", ":/update", ":/qt", ":/qt/etc"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void tst_Resources::treesRegistered()
{
    QFETCH(QString, prefix);
    const QDir dir(prefix);
    QVERIFY2(dir.exists(), qPrintable(prefix));
    // Only files directly in the folder count, not those in subfolders. That is why ":/qss" and
    // ":/qss/darkstyle" are separate rows.
    QVERIFY(!dir.entryList(QDir::Files).isEmpty());
}

void tst_Resources::images_data()
{
    // Expected pixel size where the interface depends on it; 0 x 0 means "any sensible size".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // QSize(0, 0) is empty in Qt's sense, which is what images() tests to choose between the range
    // check and the exact size.
    const QSize any(0, 0);
    // Names are used exactly as written, including the blank in "icon-menu .png".
    const QStringList data = {
        "Icon_ex.png", "Icon_ret.png", "action-create.png", "action-create-disable.png",
        "action-delete.png", "action-delete-content.png", "action-flip-horizontal.png",
        "action-flip-horizontal24.png", "action-flip-horizontal_on.png", "action-flip-vertical.png",
        "action-flip-vertical24.png", "action-flip-vertical_on.png", "action-open-frame.png",
        "action-open-frame-disable.png", "action-open-video.png", "action-order-back.png",
        "action-order-back24.png", "action-order-front.png", "action-order-front24.png",
        "action-order-lower.png", "action-order-lower24.png", "action-order-raise.png",
        "action-order-raise24.png", "action-perspective.png", "action-save.png", "action-scale.png",
        "action-scale24.png", "action-sticker.png", "action-sticker-disable.png", "action-text.png",
        "action-text-disable.png", "action-text-shape.png", "action-text-shape_close.png",
        "add-new.png", "export.png", "fit-icon.png", "gif-icon.png", "home.png",
        "home-gifeditor.png", "home-photogif.png", "home-videogif.png", "icon.png", "icon-24.png",
        "icon-actual_size.png", "icon-close.png", "icon-maximize.png", "icon-menu .png",
        "icon-minus.png", "icon-rotate.png", "icon-rotate-disable.png", "icon_fit_in.png",
        "icon_loading.png", "icon_loading_error.png", "mute-off24.png", "mute-on24.png",
        "pause24.png", "play24.png", "play24-disable.png", "remove-new.png", "restore.png",
        "skip-backwards24.png", "skip-backwards24-disable.png", "skip-forward24.png",
        "skip-forward24-disable.png", "step-backward.png", "step-backward-disable.png",
        "textbold.png", "textitalic.png", "textunder.png", "transform.png", "transform-disable.png",
        "video-icon.png", "skip-backwards24@2x.png", "skip-backwards24-disable@2x.png",
        "skip-forward24@2x.png", "skip-forward24-disable@2x.png"};
    // Keys must match the names in the list above; the rest fall back to any. The number in a name
    // is no guide to the size: "icon-24.png" is expected at 40 x 40.
    const QHash<QString, QSize> fixed = {
        {"Icon_ex.png", {18, 14}}, {"Icon_ret.png", {14, 18}}, {"icon.png", {192, 192}},
        {"icon-24.png", {40, 40}}, {"home-photogif.png", {600, 400}},
        {"home-videogif.png", {600, 400}}, {"home-gifeditor.png", {600, 400}}};
    for (const QString &name : data)
        QTest::newRow(qPrintable("data/" + name)) << ":/data/" + name << fixed.value(name, any);
    for (const char *n : {"facebook", "instagram", "linkedin", "tiktok", "twitter", "youtube"})
        QTest::newRow(n) << QStringLiteral(":/social/%1-icon.png").arg(QLatin1String(n)) << any;
    for (const char *n : {"add_bottom", "add_bottom_grey", "add_left", "add_right", "add_top",
                          "branch_close", "branch_open", "calendar_nextmonth", "calendar_prevmonth",
                          "checkbox_checked", "checkbox_checked_disable", "checkbox_parcial",
                          "checkbox_parcial_disable", "checkbox_unchecked",
                          "checkbox_unchecked_disable", "radiobutton_checked",
                          "radiobutton_checked_disable", "radiobutton_unchecked",
                          "radiobutton_unchecked_disable"})
        QTest::newRow(n) << QStringLiteral(":/qss/darkstyle/%1.png").arg(QLatin1String(n)) << any;
    // These two paths have no suffix, and images() looks for the exact path, so the resources
    // themselves must be named that way.
    QTest::newRow("cutleft") << ":/timeline/cutleft" << QSize(10, 86);
    QTest::newRow("cutright") << ":/timeline/cutright" << QSize(10, 86);
    QTest::newRow("update") << ":/icons/update.png" << QSize(64, 64);
}

void tst_Resources::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // The image reader also tries known suffixes when a name is not found, so the exact path is
    // checked separately first.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Both limits are inclusive. A picture larger than 256 in either direction, such as the 600 x
    // 400 ones, needs an entry in the size table to pass.
    if (size.isEmpty()) {
        QVERIFY2(image.width() >= 8 && image.width() <= 256, qPrintable(QString::number(image.width())));
        QVERIFY2(image.height() >= 8 && image.height() <= 256, qPrintable(QString::number(image.height())));
    } else {
        QCOMPARE(image.size(), size);
    }
    const ImageStats s = statsOf(image);
    QVERIFY2(!s.uniform, "the image shows nothing");
    // A glyph covers a fair part of its square (not a speck, not a filled block).
    const double cover = double(s.visible) / (image.width() * image.height());
    // For a 24 x 24 image the limit is 0.02 * 576 = 11.52, so at least 12 pixels must be visible.
    QVERIFY2(cover > 0.02, qPrintable(QString::number(cover)));
}

void tst_Resources::pathsWithoutSuffix_data()
{
    // The interface loads these by name only and lets the image reader find the file.
    QTest::addColumn<QString>("path");
    for (const char *p : {":/social/instagram-icon", ":/social/tiktok-icon", ":/social/facebook-icon",
                          ":/social/twitter-icon", ":/data/icon-24", ":/data/fit-icon",
                          ":/data/gif-icon", ":/data/video-icon", ":/data/icon_fit_in",
                          ":/data/icon-actual_size", ":/data/remove-new"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void tst_Resources::pathsWithoutSuffix()
{
    QFETCH(QString, path);
    QVERIFY(!QPixmap(path).isNull());
    // Asking for a pixmap forces the icon to decode its file, so this proves that it can be drawn
    // and not merely constructed.
    QVERIFY(!QIcon(path).pixmap(16, 16).isNull());
}

void tst_Resources::highDensityVariants_data()
{
    QTest::addColumn<QString>("base");
    for (const char *b : {"skip-backwards24", "skip-backwards24-disable", "skip-forward24",
                          "skip-forward24-disable"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

void tst_Resources::highDensityVariants()
{
    QFETCH(QString, base);
    const QImage normal(":/data/" + base + ".png");
    const QImage dense(":/data/" + base + "@2x.png");
    QVERIFY(!normal.isNull() && !dense.isNull());
    // QImage::size() counts real pixels whatever the device pixel ratio, so a 24 x 24 image needs
    // a 48 x 48 partner.
    QCOMPARE(dense.size(), normal.size() * 2);
    // Same drawing: scaled down, the dense image matches the normal one closely.
    const QImage down = dense.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    const QImage n = normal.convertToFormat(QImage::Format_ARGB32);
    // Sums the alpha differences only, so the outline of the drawing is compared and its colour is
    // not.
    qint64 diff = 0;
    for (int y = 0; y < n.height(); ++y)
        for (int x = 0; x < n.width(); ++x)
            diff += qAbs(qAlpha(n.pixel(x, y)) - qAlpha(down.pixel(x, y)));
    // The integer division gives the mean difference per pixel, rounded down. At 24 x 24 a sum of
    // 11519 gives 19 and passes, while 11520 gives 20 and fails. The failure message shows the
    // sum, not the mean.
    QVERIFY2(diff / (n.width() * n.height()) < 20, qPrintable(QString::number(diff)));
}

void tst_Resources::disabledVariants_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("disabled");
    const QString d = QStringLiteral(":/data/");
    for (const char *b : {"action-create", "action-open-frame", "action-sticker", "action-text",
                          "icon-rotate", "play24", "skip-backwards24", "skip-forward24",
                          "step-backward", "transform"})
        QTest::newRow(b) << d + b + ".png" << d + b + "-disable.png";
    // The style sheet pictures join the suffix with an underscore instead of a hyphen, and
    // add_bottom uses "_grey", hence its own row.
    const QString q = QStringLiteral(":/qss/darkstyle/");
    for (const char *b : {"checkbox_checked", "checkbox_parcial", "checkbox_unchecked",
                          "radiobutton_checked", "radiobutton_unchecked"})
        QTest::newRow(b) << q + b + ".png" << q + b + "_disable.png";
    QTest::newRow("add_bottom") << q + "add_bottom.png" << q + "add_bottom_grey.png";
}

void tst_Resources::disabledVariants()
{
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    const QImage on(enabled), off(disabled);
    QVERIFY(!on.isNull() && !off.isNull());
    // With equal sizes the drawing does not jump or rescale when a control is disabled.
    QCOMPARE(off.size(), on.size());
    const ImageStats a = statsOf(on), b = statsOf(off);
    // Needed before the greyness check: an invisible picture has chroma 0 and would pass it.
    QVERIFY(b.visible > 0);
    // Greyed: no colour, and no brighter than the enabled look.
    QVERIFY2(b.chroma < 8, qPrintable(QString::number(b.chroma)));
    // A nearly grey icon with mean brightness 220 needs a disabled version below 220. An icon with
    // a mean chroma above 40 passes at any brightness, because losing its colour already tells the
    // two apart.
    QVERIFY2(b.maxChannel < a.maxChannel || a.chroma > 40,
             qPrintable(QStringLiteral("%1 vs %2").arg(b.maxChannel).arg(a.maxChannel)));
}

void tst_Resources::styleSheetStart()
{
    QFile f(":/qss/darkstyle.css");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    // The opening is fixed to the character: "QPalette{background:" is 20 characters long, so the
    // colour sits at indexes 20 to 26. A comment, blank or byte order mark in front would shift
    // it.
    QVERIFY(text.startsWith("QPalette{background:#222222;}*{outline:0px;color:#DCDCDC;}"));
    // The main windows build their palette from these seven characters.
    QCOMPARE(text.mid(20, 7), QStringLiteral("#222222"));
    QCOMPARE(QColor::fromString(text.mid(20, 7)), QColor(0x22, 0x22, 0x22));
    QVERIFY2(text.count('\n') > 400, "the dark theme is incomplete");
    // A lost brace would make the parser swallow the rules after it. The count takes in the whole
    // text, so a brace inside a comment matters too.
    QCOMPARE(text.count('{'), text.count('}'));
}

void tst_Resources::styleSheetImages()
{
    const QString text = readAll(":/qss/darkstyle.css");
    // Captures everything between "url(" and the next closing parenthesis, so a path must not
    // contain one itself.
    QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QSet<QString> used;
    for (auto it = url.globalMatch(text); it.hasNext();) {
        // Blanks go first, then both kinds of quote, so url( ":/a.png" ) and url(:/a.png) yield
        // the same path.
        const QString path = it.next().captured(1).trimmed().remove('"').remove('\'');
        QVERIFY2(path.startsWith(":/qss/darkstyle/"), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        used.insert(path);
    }
    // The set counts distinct pictures, however often each is used. This also catches an
    // unreadable sheet, for which the loop above never runs.
    QVERIFY2(used.size() >= 17, qPrintable(QString::number(used.size())));
}

void tst_Resources::styleSheetParsesAndStylesWidgets()
{
    // A sheet Qt cannot parse is dropped with a warning, leaving the program unstyled.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("(?i)style ?sheet")));
    const QString sheet = readAll(":/qss/darkstyle.css");
    // Set after failOnWarning() so that parser warnings count, and before the widgets exist so
    // that they are styled from the start.
    qApp->setStyleSheet(sheet);

    // The layout hands each added widget to this window, which deletes them all when it goes out
    // of scope.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *check = new QCheckBox("check");
    // Checked, partly checked and disabled controls are set up because a sheet can select by
    // state; default widgets alone would leave those rules unpainted.
    check->setChecked(true);
    auto *tri = new QCheckBox("tri");
    tri->setTristate(true);
    tri->setCheckState(Qt::PartiallyChecked);
    auto *combo = new QComboBox;
    combo->addItems({"one", "two"});
    auto *tabs = new QTabWidget;
    tabs->addTab(new QLabel("a"), "A");
    tabs->addTab(new QLabel("b"), "B");
    auto *tree = new QTreeWidget;
    auto *top = new QTreeWidgetItem(tree, {"top"});
    new QTreeWidgetItem(top, {"child"});
    // Comes after the child is added, so that an open branch is there to paint.
    tree->expandAll();
    auto *disabledRadio = new QRadioButton("off");
    disabledRadio->setEnabled(false);
    // The element type is spelled out because the pointers have different classes and no common
    // type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{
             check, tri, new QRadioButton("radio"), disabledRadio, new QPushButton("push"),
             new QToolButton, combo, new QSpinBox, new QDoubleSpinBox, new QLineEdit("line"),
             new QTextEdit, new QSlider(Qt::Horizontal), new QScrollBar(Qt::Vertical),
             new QProgressBar, tabs, new QGroupBox("group"), tree, new QTableWidget(2, 2),
             new QListWidget, new QCalendarWidget, new QToolBox, new QMenuBar, new QStatusBar})
        layout->addWidget(w);
    window.resize(600, 1600);
    window.show();
    // Showing the window polishes the widgets, which is when the sheet's colours enter their
    // palettes; the palette comparison below depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Renders the window with all its children, so warnings raised only while painting also fail
    // the test.
    QVERIFY(!window.grab().isNull());

    // The sheet's colours reach the widgets: the text colour of the universal rule.
    QCOMPARE(check->palette().color(QPalette::WindowText), QColor("#DCDCDC"));
    // The sheet belongs to the application object shared by all tests, so it is cleared for those
    // that follow.
    qApp->setStyleSheet(QString());
}

void tst_Resources::catalogues_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &s : kLanguageSuffixes) {
        QTest::newRow(qPrintable("language" + s)) << ":/qm/language" + s;
        QTest::newRow(qPrintable("update" + s)) << ":/update/update" + s;
    }
    // Qt names its catalogues by its own codes, some with a region, so kLanguageSuffixes cannot be
    // reused here: Japanese is "_ja" here and "_jp" there.
    for (const char *s : {"_ar", "_da", "_de", "_en", "_es", "_fr", "_it", "_ja", "_nl", "_pt_PT",
                          "_ru", "_tr", "_zh_CN", "_zh_TW"})
        QTest::newRow(s) << ":/qt/qtbase" + QString::fromLatin1(s);
    QTest::newRow("qt_pt_PT") << ":/qt/qt_pt_PT";
}

void tst_Resources::catalogues()
{
    QFETCH(QString, path);
    QTranslator translator;
    // Loaded the way the program loads them: the path without ".qm", which Qt appends.
    QVERIFY2(translator.load(path, QString(), QString(), QString()), qPrintable(path));
}

void tst_Resources::germanCatalogueTranslates()
{
    // The translators are queried directly and never installed, so each lookup can be answered
    // only by the catalogue it names.
    QTranslator app, updater, qt;
    QVERIFY(app.load(":/qm/language_de"));
    QVERIFY(updater.load(":/update/update_de"));
    QVERIFY(qt.load(":/qt/qtbase_de"));
    // translate() returns an empty string for an unknown text, so a missing entry fails here.
    // Looking for one word leaves the rest of the sentence free to change.
    QVERIFY(app.translate("Workflow", "Do you want to leave?").contains(QStringLiteral("verlassen")));
    QVERIFY(!app.translate("Workflow", "Are you sure you want to quit?").isEmpty());
    QVERIFY(!updater.translate("Downloader", "Time remaining").isEmpty());
    // Qt's own dialog texts come from the system catalogue.
    QCOMPARE(qt.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QTranslator portuguese;
    QVERIFY(portuguese.load(":/qt/qtbase_pt_PT"));
    QCOMPARE(portuguese.translate("QProgressDialog", "Cancel"), QStringLiteral("Cancelar"));
    // Message boxes take their button texts from this context.
    QCOMPARE(portuguese.translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    QCOMPARE(portuguese.translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
    // Compiled in as shipped by the system; nothing loads it (it refers to further catalogues).
    QFile meta(":/qt/qt_zh_CN.qm");
    // QFile does not complete names as QTranslator does, so ".qm" is written out above. Reading
    // four bytes shows that the file is present without loading what it refers to.
    QVERIFY(meta.open(QIODevice::ReadOnly));
    QCOMPARE(meta.read(4), QByteArray("\x3c\xb8\x64\x18"));
}

void tst_Resources::englishCatalogueIsIdentity()
{
    QTranslator en;
    QVERIFY(en.load(":/qm/language_en"));
    // An empty result means "no entry": QCoreApplication::translate() then shows the source text,
    // which is already the English wording.
    QVERIFY(en.translate("Workflow", "Do you want to leave?").isEmpty());
    // Menu texts whose source is an id get their English wording from the English catalogue.
    QStringList online;
    // The id may be filed under any of these contexts, and one hit is enough. The others add empty
    // strings, so the failure message may read "||".
    for (const char *context : {"MainWindow", "NativeMainWindow", "WindowShell"})
        online << en.translate(context, "IDS_MENU_ONLINE_HELP");
    QVERIFY2(online.contains(QStringLiteral("Online Help")), qPrintable(online.join('|')));
    QTranslator qtEn;
    QVERIFY(qtEn.load(":/qt/qtbase_en"));
    // A catalogue without messages still loads successfully, and Qt's own source texts are English
    // already.
    QVERIFY(qtEn.isEmpty());
}

void tst_Resources::countedTextsHavePluralForms_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // English and German have two forms, one and other. Russian has more: 3 takes the "few" form
    // and 5 the "many" form, so both are listed. The Cyrillic text is read as UTF-8, so this
    // source must stay saved that way.
    QTest::newRow("en 1") << "en" << 1 << "1 picture could not be read and was left out of the GIF.";
    QTest::newRow("en 3") << "en" << 3 << "3 pictures could not be read and were left out of the GIF.";
    QTest::newRow("de 1") << "de" << 1 << "1 Bild konnte nicht gelesen werden und fehlt im GIF.";
    QTest::newRow("de 3") << "de" << 3 << "3 Bilder konnten nicht gelesen werden und fehlen im GIF.";
    QTest::newRow("ru 3") << "ru" << 3 << "Не удалось прочитать 3 изображения. Они не вошли в GIF.";
    QTest::newRow("ru 5") << "ru" << 5 << "Не удалось прочитать 5 изображений. Они не вошли в GIF.";
}

void tst_Resources::countedTextsHavePluralForms()
{
    QFETCH(QString, catalogue);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(":/qm/language_" + catalogue));
    // Installing is necessary because QCoreApplication::translate() is what replaces %n; the
    // translator alone picks the plural form but leaves the marker in the text.
    QCoreApplication::installTranslator(&translator);
    // Context and source text are the lookup key and must match the catalogue literally. Otherwise
    // the source comes back with only the number filled in, "3 picture(s) could not...", and the
    // comparison fails.
    const QString shown = QCoreApplication::translate(
        "Photos2GIFEncoder", "%n picture(s) could not be read and were left out of the GIF.", "", count);
    // Removed before the comparison, which leaves the function on a mismatch, so the next row
    // starts without this language.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, expected);
}

void tst_Resources::qtConfKeepsQtPaths()
{
    // trimmed() forgives blank space at the ends only; the break between the two lines must be a
    // bare \n.
    QCOMPARE(readAll(":/qt/etc/qt.conf").trimmed(),
             QStringLiteral("[Platforms]\nWindowsArguments = fontengine=freetype"));
    // The compiled-in configuration only passes platform arguments: it must not move Qt's own
    // folders next to the executable, or no plug-in would be found.
    QVERIFY(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms").exists());
    // QLibraryInfo::path() answers with qt.conf already applied, so a redirected plug-in folder
    // would show up here.
    QVERIFY(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats").exists());
}

// With Qt Widgets included this creates a QApplication, which the pixmaps, widgets and style sheet
// need. The moc include below supplies the meta-object code, since the Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
