/*
 * Declares a component without behaviour, together with its three fields.
 */
#include "services/framework.h"

COMPONENT(ExceptionHandler, Component, logBug, writer, _exceptionCount);
