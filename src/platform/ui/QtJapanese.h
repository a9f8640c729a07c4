#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, the file and folder dialogs) in Japanese, as the rest
// of the interface is, whatever the user's locale. False when Qt's Japanese translations
// are not installed; the texts then stay in English.
bool installQtJapanese(QCoreApplication& app);
