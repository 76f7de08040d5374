/*
 * Maps a language to its names and catalogue files through one table, and loads the translations
 * at start-up. The language in force comes from the settings or, failing that, from the locale;
 * its row supplies the suffixes from which installTranslators() builds the resource paths. A
 * language without a row ends up with the English catalogues.
 */
#include "app/Languages.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

#include "app/Settings.h"

namespace {

struct LanguageRow
{
    QLocale::Language language;
    const char *nativeName; // UTF-8
    const char *code;
    const char *applicationSuffix;
    const char *qtSuffix;
};

// The application and Qt suffixes are separate because the two sets of files are named
// differently: Greek loads "language_gr" but "qtbase_en". Rows whose Qt suffix is "_en" show Qt's
// own texts in English.
const LanguageRow languageTable[] = {
    {QLocale::Arabic, "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "ar", "_ae", "_ar"},
    {QLocale::Chinese, "\u4E2D\u6587", "zh-tw", "_cn", "_zh_TW"},
    {QLocale::Danish, "Dansk", "da", "_da", "_da"},
    {QLocale::Dutch, "Nederlands", "nl", "_du", "_nl"},
    {QLocale::English, "English", "en", "_en", "_en"},
    {QLocale::French, "Fran\u00E7ais", "fr", "_fr", "_fr"},
    {QLocale::German, "Deutsch", "de", "_de", "_de"},
    {QLocale::Greek, "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC", "el", "_gr", "_en"},
    {QLocale::Italian, "Italiano", "it", "_it", "_it"},
    {QLocale::Japanese, "\u65E5\u672C\u8A9E", "ja", "_jp", "_ja"},
    {QLocale::NorwegianBokmal, "Norsk", "no", "_no", "_en"},
    {QLocale::Portuguese, "Portugu\u00EAs", "pt", "_pr", "_pt_PT"},
    {QLocale::Russian, "\u0420\u0443\u0441\u0441\u043A\u0438\u0439", "ru", "_ru", "_ru"},
    {QLocale::Spanish, "Espa\u00F1ol", "es", "_sp", "_es"},
    {QLocale::Swedish, "Svenska", "sv", "_sw", "_en"},
    {QLocale::Turkish, "T\u00FCrk\u00E7e", "tr", "_tk", "_tr"},
};

// Returns null for a language outside the table, so callers need their own fallback.
const LanguageRow *findRow(QLocale::Language language)
{
    for (const LanguageRow &row : languageTable) {
        if (row.language == language)
            return &row;
    }
    return nullptr;
}

} // namespace

QMap<QLocale::Language, QString> languageCodes()
{
    QMap<QLocale::Language, QString> codes;
    for (const LanguageRow &row : languageTable)
        codes.insert(row.language, QString::fromLatin1(row.code));
    return codes;
}

QLocale::Language systemLanguage()
{
    return QLocale().language();
}

QString nativeLanguageName(QLocale::Language language)
{
    const LanguageRow *row = findRow(language);
    return row ? QString::fromUtf8(row->nativeName) : QStringLiteral("English");
}

QLocale::Language currentLanguage()
{
    const int stored = Settings::instance()->language();
    // A stored 0 means that no language was chosen. The result may still be a language the table
    // lacks, since the system's language is not checked here.
    return stored != 0 ? QLocale::Language(quint16(stored)) : systemLanguage();
}

CatalogueSuffixes catalogueSuffixes(QLocale::Language language)
{
    const LanguageRow *row = findRow(language);
    // This second lookup is used without a null test, so the English row has to stay in the table.
    if (!row)
        row = findRow(QLocale::English);
    return {QString::fromLatin1(row->applicationSuffix), QString::fromLatin1(row->qtSuffix)};
}

void installTranslators()
{
    // The translators are static because an installed translator must outlive its use;
    // QCoreApplication keeps only the pointer.
    static QTranslator *application = new QTranslator;
    static QTranslator *updater = new QTranslator;
    static QTranslator *qt = new QTranslator;

    // File names and texts on this platform are UTF-8: the locale codec stays the system's
    // instead of a fixed legacy code page, which would garble every non-ASCII path.
    if (QTextCodec *system = QTextCodec::codecForName("System"))
        QTextCodec::setCodecForLocale(system);

    const CatalogueSuffixes suffixes = catalogueSuffixes(currentLanguage());
    // A catalogue that fails to load is not installed, and its texts stay as written in the
    // source. Qt asks the translator installed last first, so the updater's catalogue is searched
    // before Qt's and the application's.
    if (application->load(QStringLiteral(":/qm/language") + suffixes.application))
        QCoreApplication::installTranslator(application);
    if (qt->load(QStringLiteral(":/qt/qtbase") + suffixes.qt))
        QCoreApplication::installTranslator(qt);
    if (updater->load(QStringLiteral(":/update/update") + suffixes.application))
        QCoreApplication::installTranslator(updater);
}
