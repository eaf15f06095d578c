#pragma once
// Data types of control values (ATTR_DATA_TYPE). A control's value, range and default
// travel in this type; VAL_STRING is the only non-numeric one.
enum : int {
  VAL_CHAR = 0,                   // int8
  VAL_INTEGER = 1,                // int32
  VAL_SHORT_INTEGER = 2,          // int16
  VAL_FLOAT = 3,                  // float32
  VAL_DOUBLE = 4,                 // float64
  VAL_STRING = 5,                 // text
  VAL_UNSIGNED_SHORT_INTEGER = 6, // uint16
  VAL_UNSIGNED_INTEGER = 7,       // uint32
  VAL_UNSIGNED_CHAR = 8,          // uint8
  VAL_NUM_DATA_TYPES = 9,
};
