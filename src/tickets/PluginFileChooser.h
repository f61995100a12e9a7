#pragma once

#include <QString>

class QWidget;

// Asks for a ticket plug-in file, "*.4SP", titled "プラグインの選択". Empty when none was chosen.
QString ChoosePluginFile(QWidget* owner);
