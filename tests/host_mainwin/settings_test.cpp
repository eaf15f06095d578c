#include "mainwin_fixture.h"
TEST(PlaceholderS, Nothing) {}
