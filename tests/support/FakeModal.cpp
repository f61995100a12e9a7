/*
 * Records each modal request and replies at once from the queue, a default or a callback.
 */
#include "FakeModal.h"

host::MessageAnswer FakeModal::message(const host::MessageRequest& request) {
    messages.push_back(request);
    // Runs before the queue is read, so the callback can still supply this box's answer.
    if (whileShown)
        whileShown(request);
    if (!answers.empty()) {
        const host::MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return request.buttons == host::MessageButtons::YesNo ? host::MessageAnswer::Yes
                                                          : host::MessageAnswer::Ok;
}

int FakeModal::dialog(QDialog& dialog) {
    ++dialogCount;
    return onDialog ? onDialog(dialog) : host::DialogRejected;
}
