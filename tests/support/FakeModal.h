#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "host/Modal.h"

// Stands in for every modal box and dialog while it lives: records what was asked and
// answers it without waiting for a person.
class FakeModal final : public host::ModalHandler {
  public:
    FakeModal() { host::setModalHandler(this); }
    ~FakeModal() override { host::setModalHandler(nullptr); }

    host::MessageAnswer message(const host::MessageRequest& request) override;
    int dialog(QDialog& dialog) override;
    // Counts the calls: a fake box has returned by the time anything could close it.
    void dismiss() override { ++dismissCount; }

    std::vector<host::MessageRequest> messages;
    // Answers given in turn; when empty, a box gets its first button (OK or Yes).
    std::deque<host::MessageAnswer> answers;
    // Called with each dialog; returns its result code. Without one, dialogs are cancelled.
    std::function<int(QDialog&)> onDialog;
    int dialogCount = 0;
    // Called with each box while it is shown, before it is answered.
    std::function<void(const host::MessageRequest&)> whileShown;
    int dismissCount = 0;
};
