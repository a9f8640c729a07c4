#pragma once

#include "post_install/core/ErrorMessageFn.h"

// The setup's error box: modal, the error icon and OK, titled with the setup's own name
// "Quillet", since it is Quillet and not Vantorq that could not go on.
ErrorMessageFn quilletErrorBox();
