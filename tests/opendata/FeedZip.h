#pragma once

#include <QByteArray>
#include <QString>

#include "opendata/FeedFiles.h"

// A zip archive holding `files`, each under `folder` ("" for the archive's root).
QByteArray ZipFeed(const opendata::FeedFiles& files, const QString& folder = QString());
