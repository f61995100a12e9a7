#pragma once

namespace desktop {

// Makes the desktop's message boxes and dialogs, shown and waited for, the modal handler that
// host::setModalHandler(nullptr) restores (host/Modal.h). The program installs them where it
// starts.
void InstallDesktopModal();

}  // namespace desktop
