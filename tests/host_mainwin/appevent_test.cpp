#include "mainwin_fixture.h"
TEST(Placeholder, Nothing) {}
