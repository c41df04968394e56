/*
 * Hands over to run(), which ends the process and never returns.
 */
#include "application.h"

int main() { vorla::run(); }
