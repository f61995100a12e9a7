#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class QLineEdit;
class QPushButton;

// Page 0: the folders of the fare data and of the announcement data.
class FarePage : public OptionsPage {
    Q_OBJECT
  public:
    FarePage(PageContext context, QWidget* parent);

    QLineEdit& folderText(int index) { return *m_folderTexts.at(index); }
    QPushButton& chooseFolderButton(int index) { return *m_chooseFolderButtons.at(index); }
    QPushButton& openFolderButton(int index) { return *m_openFolderButtons.at(index); }

  private:
    void CreateWidgets();
    void ConnectWidgets();

    std::array<QLineEdit*, 2> m_folderTexts{};
    std::array<QPushButton*, 2> m_chooseFolderButtons{};
    std::array<QPushButton*, 2> m_openFolderButtons{};
};
