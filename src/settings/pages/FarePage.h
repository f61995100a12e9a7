#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class FareTierGroup;
class QLineEdit;
class QPushButton;

// Page 0: the folders of the fare data and of the announcement data, and our own group of
// the IC and child fares.
class FarePage : public OptionsPage {
    Q_OBJECT
  public:
    FarePage(PageContext context, QWidget* parent);

    QLineEdit& folderText(int index) { return *m_folderTexts.at(index); }
    QPushButton& chooseFolderButton(int index) { return *m_chooseFolderButtons.at(index); }
    QPushButton& openFolderButton(int index) { return *m_openFolderButtons.at(index); }
    FareTierGroup& fareTiers() { return *m_fareTiers; }

  private:
    void CreateWidgets();
    void ConnectWidgets();

    std::array<QLineEdit*, 2> m_folderTexts{};
    std::array<QPushButton*, 2> m_chooseFolderButtons{};
    std::array<QPushButton*, 2> m_openFolderButtons{};
    FareTierGroup* m_fareTiers = nullptr;
};
