#include <gtest/gtest.h>
#include "engine/tables.h"
TEST(Tables, Builds) { brantic::init_tables(); }
