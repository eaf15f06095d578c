#pragma once
// Control styles: the second argument of NewCtrl. Each style belongs to a kind
// (qxui::CtrlKind, see model.h) which decides its behaviour.
enum : int {
  CTRL_NUMERIC = 115,
  CTRL_NUMERIC_BAR = 116,    // vertical bar numeric (colour ramp)
  CTRL_NUMERIC_HSLIDE = 129, // horizontal slide
  CTRL_NUMERIC_GAUGE = 130,  // round dial with a pointer and a digital display
  CTRL_COLOR_NUMERIC = 131,  // value = RGB colour
  CTRL_STRING = 150,
  CTRL_STRING_LS = 151, // one-line entry
  CTRL_TEXT_MSG = 160,
  CTRL_TEXT_BOX = 171, // multi-line; SetCtrlVal appends
  CTRL_PICTURE_COMMAND_BUTTON = 204,
  CTRL_SQUARE_COMMAND_BUTTON = 205,
  CTRL_SQUARE_PICTURE_COMMAND_BUTTON = 206, // picture button with a square frame
  CTRL_TOGGLE_BUTTON = 222,
  CTRL_HSWITCH = 223,
  CTRL_CHECK_BOX = 224,        // check box (some pages draw it as a radio button)
  CTRL_SQUARE_CHECK_BOX = 226, // 15 x 15
  CTRL_BINARY_SWITCH = 243,    // two positions with on/off texts
  CTRL_ROUND_LED = 262,
  CTRL_SQUARE_LED = 264,
  CTRL_RECT_LED = 265,
  CTRL_PICTURE_RING = 318,
  CTRL_RING = 319,
  CTRL_RING_LS = 320,     // second ring look
  CTRL_RING_VSLIDE = 329, // vertical slide whose positions are ring items
  CTRL_RING_HSLIDE = 330, // horizontal slide whose positions are ring items (this layer's number)
  CTRL_PICTURE_RING_FLIP = 337,
  CTRL_LIST_BOX = 340, // list box (this layer's number)
  CTRL_LINE_DECORATION = 380,
  CTRL_BOX_DECORATION = 382,
  CTRL_SMALL_BOX_DECORATION = 383,
  CTRL_FRAME_DECORATION = 395,
  CTRL_SHAPE_DECORATION = 410,
  CTRL_GRAPH = 441,
  CTRL_PICTURE = 481,
  CTRL_TIMER = 490,
  CTRL_CANVAS = 500,
  CTRL_TABLE = 511,
  CTRL_SPLITTER = 521,
  CTRL_TAB = 530,  // tab control (this layer's number)
  CTRL_TREE = 540, // tree (this layer's number)
};
