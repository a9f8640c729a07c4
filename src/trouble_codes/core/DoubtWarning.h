#pragma once

#include <QString>

// The warning shown after a doubtful stored-code reply: it asks the user to check the codes
// with another scanner and to send the traffic file to the contact address.
QString DoubtWarningText();
