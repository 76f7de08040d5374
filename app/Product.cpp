#include "app/Product.h"

QString productTitle()
{
    return QStringLiteral("Vandrel GIF");
}

int updateChannel()
{
    return 1;
}

QString rightsNotice()
{
    return QStringLiteral("Copyright \u00A9 2026 Vandrel Software. All rights reserved.");
}

QString onlineHelpUrl()
{
    return QStringLiteral("https://www.vandrelgif.example/help/");
}

QString productFaqUrl()
{
    return QStringLiteral("https://www.vandrelgif.example/faq/");
}

QString customerServiceUrl()
{
    return QStringLiteral("https://www.vandrelgif.example/contact/");
}

QString homePageUrl()
{
    return QStringLiteral("https://www.vandrelgif.example/");
}

QString supportPageUrl()
{
    return QStringLiteral("https://www.vandrelgif.example/support/");
}
