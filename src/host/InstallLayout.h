#pragma once

#include <QString>

// Where an install puts what the program ships, relative to <prefix>/bin/714: the modules in
// <prefix>/lib/fareboard/, the samples in <prefix>/share/fareboard/samples/.
namespace host {

// Whether the program in `executableFolder` is laid out as an install lays it: the folder is an
// install prefix's "bin", with the modules in "../lib/fareboard". A built program, or one copied
// to a folder of its own, is not.
bool IsInstalledLayout(const QString& executableFolder);

// The samples folder of the install `executableFolder` belongs to; empty when there is none,
// as for the program in its build folder.
QString InstalledSamplesFolder(const QString& executableFolder);

// An installed program starts in its samples folder, as scripts/run starts the built one, so
// that folder options left empty reach the sample routes wherever the program was started
// from.
void StartInInstalledSamples();

}  // namespace host
