#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

// The sixteen languages the program speaks, with their codes.
QMap<QLocale::Language, QString> languageCodes();
QLocale::Language systemLanguage();
QString nativeLanguageName(QLocale::Language language);

// The language in force: the stored one when set, else the system's.
QLocale::Language currentLanguage();

struct CatalogueSuffixes
{
    QString application; // of ":/qm/language*" and ":/update/update*"
    QString qt;          // of ":/qt/qtbase*"
};
// The English row for a language outside the table.
CatalogueSuffixes catalogueSuffixes(QLocale::Language language);

// Loads and installs the application, Qt and updater catalogues of the current language.
void installTranslators();
