/*
 * Builds the option page's ticket controls as real widgets under one parent, without the page
 * itself. The constructor sets up the parent tree and the starting state, and controls() then
 * bundles the same widgets for the code under test. The bundle refers to the members of this
 * struct, so the struct has to outlive whatever uses it.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tickets/TicketPageControls.h"

// The controls of the options page's ticket part, built the way the page builds them: both
// frames start hidden and disabled.
struct TicketPageWidgets {
    TicketPageWidgets() {
        for (QGroupBox* frame : {&Frame10, &Frame7}) {
            frame->setParent(&page);
            frame->hide();
            frame->setEnabled(false);
        }
        for (QWidget* widget :
             std::initializer_list<QWidget*>{&chkUseSeiriPrev, &txtSeiriPlgDir, &Command1,
                                             &Command11, &List1, &txtPlginComment})
            widget->setParent(&Frame10);
        // Undoes the parenting done in the loop above: the check box belongs to the page. Inside
        // Frame10 it would be hidden and disabled along with the frame.
        chkUseSeiriPrev.setParent(&page);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{&option0, &option1, &option2, &Label10, &Command7})
            widget->setParent(&Frame7);
    }

    TicketPageControls controls() {
        return {chkUseSeiriPrev, Frame10,   txtSeiriPlgDir,
                Command1,        Command11, List1,
                txtPlginComment, Frame7,    {&option0, &option1, &option2},
                Label10,         Command7};
    }

    // Declared first so that it is destroyed last. The other members are its children or
    // grandchildren, and a parent widget destroyed first would try to delete them.
    QWidget page;
    QCheckBox chkUseSeiriPrev;
    QGroupBox Frame10;
    QLineEdit txtSeiriPlgDir;
    QPushButton Command1{QStringLiteral("...")};
    QPushButton Command11;
    QListWidget List1;
    QPlainTextEdit txtPlginComment;
    QGroupBox Frame7;
    QRadioButton option0;
    QRadioButton option1;
    QRadioButton option2;
    QLabel Label10;
    QPushButton Command7{QStringLiteral("日付選択...")};
};
