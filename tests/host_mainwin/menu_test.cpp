#include "mainwin_fixture.h"
TEST(PlaceholderM, Nothing) {}
