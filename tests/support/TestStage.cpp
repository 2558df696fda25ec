/*
 * Sets the app-wide metrics and fonts before it builds and shows the stage, then lets queued
 * events run once; saving an image first puts that same stage through the layout check.
 */
#include "TestStage.h"

#include "LayoutCheck.h"

#include "platform/Fonts.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

#include <QCoreApplication>
#include <QDir>

TestStage::TestStage(QSize size)
{
    App::setMetrics(size.width(), size.height());
    App::navigation_height = App::top_height = App::bottom_height = 100 * App::scale;
    platform::Fonts::load();
    FontSettings::NAVIGATION_TEXT_SIZE = 30 * App::scale;
    FontSettings::NAVIGATION_FONT_NAME = FontSettings::bold.fontName;
    m_stage = std::make_unique<platform::Stage>(size);
    m_stage->show();
    QCoreApplication::processEvents();
}

TestStage::~TestStage()
{
    // The stage goes before the settings are reset, so its nodes are destroyed while the metrics
    // and fonts they were built with still stand.
    m_stage.reset();
    FontSettings::reset();
    App::reset();
}

QString TestStage::saveImage(const QString &dir, const QString &name)
{
    LayoutCheck::verify(*m_stage, name, __FILE__, __LINE__);
    const QString folder = dir.isEmpty() ? QDir::tempPath() : dir;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    m_stage->grabImage().save(path);
    return path;
}
