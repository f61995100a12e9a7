#pragma once

#include <QString>

// The sound player: four channels "S1" to "S4"; it never reports a problem.
namespace mdlSndAPI {

void SndPlay(const QString& file, const QString& channel, bool sync, qint16 waitMs);
void SndCloseAll();

}  // namespace mdlSndAPI
