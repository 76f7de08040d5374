#pragma once

#include <QString>

// Product constants shown in titles, the About box and the update set-up.
QString productTitle();
int updateChannel();
QString rightsNotice();

// Web pages the Help menu and the About box open.
QString onlineHelpUrl();
QString productFaqUrl();
QString customerServiceUrl();
QString homePageUrl();
QString supportPageUrl();
