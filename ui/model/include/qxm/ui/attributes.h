#pragma once
// Attribute codes of panels, controls, table rows/columns/cells, graphs, graph cursors,
// menu bars, tab pages, monitors and the system. Numbers below 30000 are the codes the
// system's code passes; 30000 and up are codes of this layer for properties that have no
// number of their own (checked menu items, a panel's cursor, the text caret, ...).
//
// Value types: i int, c colour 0xRRGGBB (VAL_TRANSPARENT allowed), t text, d double,
// f callback, p pointer, dt "in the control's data type" (ATTR_DATA_TYPE).
// A code without a behaviour in the model is stored and read back unchanged. A code whose
// name still ends in its number is one whose effect the panels' code does not show: the name
// says only what object takes it and what kind of value it holds.
//
// Reading a never-set attribute gives 0, "" or NULL (by the caller's out type), except:
// ATTR_VISIBLE, ATTR_LABEL_VISIBLE, ATTR_TITLEBAR_VISIBLE, ATTR_ENABLED,
// ATTR_SHOW_INCDEC_ARROWS, ATTR_CHECK_RANGE, ATTR_INCR_VALUE 1; ATTR_PRECISION 2;
// ATTR_MAX_ENTRY_LENGTH and the ATTR_*_CHARSET codes -1; ATTR_INTERVAL 1.0 s;
// ATTR_FORMAT VAL_FLOAT_FORMAT_PLAIN; ATTR_*_POINT_SIZE 13; colours: ATTR_BACKCOLOR,
// ATTR_FRAME_COLOR, ATTR_CMD_BUTTON_COLOR 0xC0C0C0, ATTR_TEXT_BGCOLOR 0xFFFFFF,
// ATTR_ON_COLOR 0x00FF00, ATTR_OFF_COLOR 0x808080, ATTR_TITLE_BACKCOLOR 0x000080,
// ATTR_TITLE_COLOR 0xFFFFFF, ATTR_FILL_COLOR 0x0000FF, ATTR_GRID_COLOR 0x808080,
// ATTR_PLOT_BGCOLOR 0x000000, canvas ATTR_PICT_BGCOLOR and ATTR_PEN_FILL_COLOR 0xFFFFFF;
// ATTR_COLUMN_LABELS_VISIBLE 1; ATTR_TEXT_SELECTION_START of string and text-box controls
// the end of the text; ATTR_MAX_VALUE / ATTR_MIN_VALUE the limits of the control's
// data type; ATTR_CTRL_MODE by style (indicator for text messages, LEDs, decorations,
// graphs, pictures, canvases, timers and bar numerics; hot otherwise).

enum : int {
  // --- panels and controls ---------------------------------------------------------
  ATTR_DIMMED = 500,                    // i
  ATTR_CONSTANT_NAME = 501,             // t
  ATTR_CALLBACK_DATA = 510,             // p
  ATTR_CALLBACK_FUNCTION_POINTER = 513, // f (0 = none)
  ATTR_VISIBLE = 530,                   // i
  ATTR_LEFT = 531,                      // i  (panel: VAL_AUTO_CENTER centres in the parent)
  ATTR_TOP = 532,                       // i
  ATTR_WIDTH = 533,                     // i
  ATTR_HEIGHT = 540,                    // i
  ATTR_FRAME_COLOR = 550,               // c
  ATTR_SCROLL_BARS = 551,               // i
  ATTR_SCROLL_BAR_COLOR = 552,          // c
  ATTR_HSCROLL_OFFSET = 560,            // i
  ATTR_BACKCOLOR = 570,                 // c
  ATTR_TITLEBAR_VISIBLE = 571,          // i
  ATTR_TITLEBAR_THICKNESS = 572,        // i
  ATTR_TITLE = 573,                     // t
  ATTR_TITLE_COLOR = 575,               // c
  ATTR_TITLE_BACKCOLOR = 576,           // c
  ATTR_FRAME_STYLE = 577,               // i
  ATTR_FRAME_THICKNESS = 578,           // i
  ATTR_WINDOW_STYLE_580 = 580,          // i (stored) the panel's own window; 0 once the host embeds it
  ATTR_WINDOW_STYLE_581 = 581,          // i (stored) as ATTR_WINDOW_STYLE_580
  ATTR_TITLE_FONT = 584,                // t
  ATTR_TITLE_POINT_SIZE = 588,          // i
  ATTR_TITLE_BOLD = 589,                // i
  ATTR_VSCROLL_OFFSET = 593,            // i
  ATTR_PANEL_595 = 595,                 // i (stored)
  ATTR_PANEL_PARENT = 606,              // i, read only
  ATTR_ZPLANE_POSITION = 610,           // i
  ATTR_CTRL_TAB_POSITION = 612,         // i
  ATTR_CONFORM_TO_SYSTEM = 617,         // i
  ATTR_SCALE_CONTENTS_ON_RESIZE = 618,  // i
  ATTR_MIN_HEIGHT_FOR_SCALING = 619,    // i
  ATTR_CTRL_MODE = 620,                 // i  VAL_INDICATOR / VAL_HOT / VAL_NORMAL
  ATTR_MIN_WIDTH_FOR_SCALING = 621,     // i
  ATTR_PANEL_624 = 624,                 // i (stored)
  ATTR_TITLE_CHARSET = 631,             // i
  ATTR_LABEL_COLOR = 640,               // c
  ATTR_LABEL_TEXT = 641,                // t
  ATTR_LABEL_FONT = 642,                // t
  ATTR_LABEL_POINT_SIZE = 646,          // i
  ATTR_LABEL_BOLD = 647,                // i
  ATTR_LABEL_VISIBLE = 649,             // i
  ATTR_CTRL_TEXT_652 = 652,             // t (stored) a text of every control, built as ""
  ATTR_LABEL_CHARSET = 661,             // i
  ATTR_LABEL_LEFT = 670,                // i
  ATTR_LABEL_TOP = 671,                 // i
  ATTR_LABEL_WIDTH = 672,               // i
  ATTR_LABEL_HEIGHT = 673,              // i
  ATTR_LABEL_BGCOLOR = 674,             // c
  ATTR_LABEL_JUSTIFY = 675,             // i
  ATTR_TEXT_COLOR = 680,                // c
  ATTR_TEXT_FONT = 682,                 // t
  ATTR_TEXT_ITALIC = 683,               // i
  ATTR_TEXT_UNDERLINE = 684,            // i
  ATTR_TEXT_STRIKEOUT = 685,            // i
  ATTR_TEXT_POINT_SIZE = 686,           // i
  ATTR_TEXT_BOLD = 687,                 // i
  ATTR_TEXT_CHARSET = 689,              // i  VAL_CHARSET_*
  ATTR_TEXT_BGCOLOR = 690,              // c
  ATTR_TEXT_JUSTIFY = 700,              // i
  ATTR_DATA_TYPE = 710,                 // i  VAL_CHAR .. VAL_UNSIGNED_CHAR
  ATTR_DFLT_INDEX = 721,                // i  ring: item chosen by DefaultCtrl
  ATTR_MAX_VALUE = 730,                 // dt
  ATTR_MIN_VALUE = 731,                 // dt
  ATTR_DFLT_VALUE = 732,                // dt (text on string controls)
  ATTR_INCR_VALUE = 733,                // dt
  ATTR_FORMAT = 734,                    // i
  ATTR_PRECISION = 735,                 // i  (2 when never set)
  ATTR_SHOW_INCDEC_ARROWS = 737,        // i
  ATTR_CHECK_RANGE = 738,               // i  (stored; the model never coerces)
  ATTR_NUMERIC_739 = 739,               // i (stored) a number setting, with range, format and precision
  ATTR_MAX_ENTRY_LENGTH = 760,          // i  (-1 none)
  ATTR_CELL_791 = 791,                  // i (stored)
  ATTR_CELL_795 = 795,                  // i (stored)
  ATTR_PANEL_800 = 800,                 // i (stored)
  ATTR_VSCROLL_WIDTH = 820,             // i
  ATTR_NO_EDIT_TEXT = 840,              // i  table cells: typing blocked
  ATTR_SIZE_TO_TEXT = 861,              // i
  ATTR_CMD_BUTTON_COLOR = 880,          // c
  ATTR_CMD_BUTTON_881 = 881,            // i (stored) a command button's, set with its colour
  ATTR_ON_COLOR = 920,                  // c
  ATTR_OFF_COLOR = 921,                 // c
  ATTR_ON_TEXT = 940,                   // t
  ATTR_OFF_TEXT = 941,                  // t
  ATTR_DIG_DISP_TOP = 970,              // i
  ATTR_DIG_DISP_LEFT = 971,             // i
  ATTR_DIG_DISP_WIDTH = 972,            // i
  ATTR_DIG_DISP_HEIGHT = 973,           // i
  ATTR_SHOW_DIG_DISP = 974,             // i
  ATTR_BAR_FILL_COLOR = 981,            // c  a bar numeric's fill; ATTR_FILL_COLOR its housing
  ATTR_FILL_OPTION = 982,               // i (stored)
  ATTR_FILL_COLOR = 985,                // c
  ATTR_SHORTCUT_KEY = 1020,             // i  key code, 0 none (also menu items)
  ATTR_INTERVAL = 1270,                 // d  seconds (timers)
  ATTR_ENABLED = 1271,                  // i  (timers)
  ATTR_PICT_BGCOLOR = 1291,             // c  picture / canvas background
  ATTR_TITLEBAR_STYLE = 1991,           // i  panel (stored); the title routine sets 0

  // --- menu bars (SetMenuBarAttribute) ----------------------------------------------
  ATTR_MENU_BAR_CHARSET = 1021, // i
  ATTR_ITEM_NAME = 1042,        // t  (menus and items)
  ATTR_ITEM_BOLD = 1046,        // i
  ATTR_SHOW_IMAGES = 1904,      // i  (menus)
  ATTR_ITEM_BITMAP = 1992,      // i  bitmap id
  // ATTR_DIMMED, ATTR_CONSTANT_NAME, ATTR_SHORTCUT_KEY, ATTR_CALLBACK_* apply too.

  // --- system (GetSystemAttribute) ---------------------------------------------------
  ATTR_RESOLUTION_ADJUSTMENT = 1500, // i  percent; 0 by default
  // and ATTR_LANGUAGE_CHARSET (below)

  // --- print (stored) ----------------------------------------------------------------
  ATTR_PRINT_1301 = 1301,
  ATTR_PRINT_1302 = 1302,
  ATTR_PRINT_1327 = 1327,

  // --- tables (control, rows, columns, cells) ----------------------------------------
  ATTR_CTRL_1292 = 1292,        // i (stored) rings, pictures, tables and their rows, columns, cells
  ATTR_TABLE_COLOR_1510 = 1510, // c (stored) colours of the table control
  ATTR_TABLE_COLOR_1511 = 1511, // c (stored)
  ATTR_TABLE_COLOR_1512 = 1512, // c (stored)
  ATTR_TABLE_1514 = 1514,
  ATTR_TABLE_FILL_OPTION = 1525,       // i (stored) 0 from every table filler before it writes cells
  ATTR_COLUMN_LABELS_VISIBLE = 1516,   // i
  ATTR_ROW_LABELS_WIDTH = 1517,        // i
  ATTR_COLUMN_LABELS_HEIGHT = 1518,    // i
  ATTR_TABLE_EXTENT = 1528,            // i  horizontal extent in px (read back)
  ATTR_CELL_TYPE = 1580,               // i  VAL_CELL_NUMERIC / STRING / PICTURE
  ATTR_CELL_DIMMED = 1581,             // i
  ATTR_CELL_MODE = 1582,               // i
  ATTR_HORIZONTAL_GRID_COLOR = 1583,   // c
  ATTR_VERTICAL_GRID_COLOR = 1584,     // c
  ATTR_HORIZONTAL_GRID_VISIBLE = 1585, // i
  ATTR_VERTICAL_GRID_VISIBLE = 1586,   // i
  ATTR_TABLE_1587 = 1587,
  ATTR_CELL_COLOR_1588 = 1588,          // c (stored) of the table, its rows, columns and cells
  ATTR_CTRL_VAL_DEFAULT_NUMERIC = 1589, // d  default of numeric cells
  ATTR_DFLT_STRING_CELL_VALUE = 1590,   // t  default of text cells
  ATTR_CELL_JUSTIFY = 1592,             // i
  ATTR_CELL_COLOR_1594 = 1594,          // c (stored) as ATTR_CELL_COLOR_1588
  ATTR_TABLE_1595 = 1595,
  ATTR_CELL_SYSTEM_COLOR_1596 = 1596, // i (stored) cells only: a system colour reference (top bit set)
  ATTR_TABLE_1597 = 1597,
  ATTR_TABLE_1598 = 1598,
  ATTR_TABLE_1599 = 1599,
  ATTR_USE_LABEL_TEXT = 1620, // i
  ATTR_SIZE_MODE = 1621,      // i
  ATTR_ROW_HEIGHT = 1650,     // i
  ATTR_COLUMN_WIDTH = 1700,   // i

  // --- graphs, axes and graph cursors -------------------------------------------------
  ATTR_GRID_COLOR = 1080,          // c
  ATTR_PLOT_BGCOLOR = 1081,        // c
  ATTR_XNAME = 1086,               // t  (selected x axis)
  ATTR_XFORMAT = 1087,             // i  VAL_FLOAT_FORMAT_PLAIN (default) or a time format
  ATTR_XDIVISIONS = 1090,          // i  grid divisions; not set or <= 0: round steps
  ATTR_XLABEL_VISIBLE = 1091,      // i  0: the axis draws no tick labels (1 when never set)
  ATTR_XPRECISION = 1092,          // i  as ATTR_YPRECISION
  ATTR_YNAME = 1093,               // t  (selected y axis)
  ATTR_YFORMAT = 1094,             // i  as ATTR_XFORMAT
  ATTR_YLABEL_VISIBLE = 1097,      // i  as ATTR_XLABEL_VISIBLE
  ATTR_YDIVISIONS = 1098,          // i  as ATTR_XDIVISIONS
  ATTR_YPRECISION = 1099,          // i  digits after the point; not set: from the step
  ATTR_REFRESH_GRAPH = 1117,       // i  0: the views keep the graph as drawn until it is 1 again
  ATTR_PLOT_AREA_WIDTH = 1118,     // i  read only
  ATTR_XUSE_LABEL_STRINGS = 1122,  // i  1: the axis items label the axis instead of numbers
  ATTR_YUSE_LABEL_STRINGS = 1123,  // i
  ATTR_XAXIS_GAIN = 1124,          // d
  ATTR_YAXIS_GAIN = 1125,          // d
  ATTR_XAXIS_OFFSET = 1126,        // d
  ATTR_YAXIS_OFFSET = 1127,        // d
  ATTR_PLOT_AREA_LEFT = 1129,      // i  read only
  ATTR_GRAPH_TITLE_CHARSET = 1138, // i
  ATTR_NUM_CURSORS = 1140,         // i
  ATTR_ACTIVE_YAXIS = 1149,        // i  VAL_LEFT_YAXIS / VAL_RIGHT_YAXIS
  ATTR_ACTIVE_XAXIS = 1168,        // i  VAL_BOTTOM_XAXIS / VAL_TOP_XAXIS
  ATTR_CURSOR_MODE = 1200,         // i  VAL_FREE_FORM / VAL_SNAP_TO_POINT (user placement)
  ATTR_CURSOR_1201 = 1201,
  ATTR_CURSOR_1202 = 1202,
  ATTR_CURSOR_COLOR = 1203, // c
  ATTR_CURSOR_1204 = 1204,
  ATTR_CURSOR_1205 = 1205,
  ATTR_CURSOR_1206 = 1206,
  ATTR_XNAME_CHARSET = 2509, // i
  ATTR_YNAME_CHARSET = 2519, // i

  // --- codes of this layer -------------------------------------------------------------
  ATTR_CHECKED = 30000,               // i  menu items
  ATTR_MOUSE_CURSOR = 30001,          // i  panel cursor (VAL_*_CURSOR)
  ATTR_TEXT_SELECTION_START = 30002,  // i  caret position of string / text-box controls
  ATTR_TEXT_SELECTION_LENGTH = 30003, // i
  ATTR_ACTIVE_CTRL = 30004,           // i  panel: the active control (0 none)
  ATTR_CLOSE_CTRL = 30005,            // i  panel: control committed by the frame close box
  ATTR_CTRL_STYLE = 30006,            // i  control: style given to NewCtrl, read only
  ATTR_NUM_CTRLS = 30007,             // i  panel: number of live controls, read only
  ATTR_SEPARATOR = 30008,             // i  menu item is a separator, read only
  ATTR_SUBMENU_ID = 30009,            // i  menu item: its submenu (0 none), read only
  ATTR_MENU_BAR = 30010,              // i  panel: its menu bar (0 none)
  ATTR_DROP_FILES = 30011,            // i  panel accepts dropped files
  ATTR_POPUP = 30012,                 // i  panel is an installed popup, read only
  ATTR_CTRL_INDEX = 30014,            // i  ring/list: chosen index (-1 none)
  ATTR_NUM_ITEMS = 30015,             // i  ring/list: number of items, read only
  // system: character set of the texts that belong to no panel (message, confirm, prompt
  // and file popups), set with the program's language; VAL_CHARSET_DEFAULT (the default):
  // the active panel's title character set
  ATTR_LANGUAGE_CHARSET = 30016, // i
  // panel: path of the icon file its window shows ("" or unset: none)
  ATTR_WINDOW_ICON = 30020, // t
  // string control: shows one mask character per character of its text; reading and
  // setting the value give the text itself
  ATTR_TEXT_MASKED = 30025, // i
  // system: the texts of their own that the platform's popups show (file dialog captions and
  // buttons, the answers of a question), in the program's language: lines joined with '\n'
  // in the order of the VAL_POPUP_TEXT_... indexes; an empty line or "" keeps the platform's
  ATTR_POPUP_TEXTS = 30026, // t
  ATTR_LAYER_RESERVED_END = 30999,
};

// The lines of ATTR_POPUP_TEXTS.
enum : int {
  VAL_POPUP_TEXT_LOOK_IN = 0,
  VAL_POPUP_TEXT_FILE_NAME,
  VAL_POPUP_TEXT_FILE_TYPE,
  VAL_POPUP_TEXT_OPEN,
  VAL_POPUP_TEXT_SAVE,
  VAL_POPUP_TEXT_CANCEL,
  VAL_POPUP_TEXT_YES,
  VAL_POPUP_TEXT_NO,
  VAL_POPUP_TEXT_COUNT
};

// Special attribute values.
enum : int {
  VAL_AUTO_CENTER = static_cast<int>(0x80000000u), // panel left/top: centre in the parent
  VAL_TRANSPARENT = 0x1000000,                     // colour: transparent (not black)
  VAL_FLOAT_FORMAT_PLAIN = 0xFFF0,                 // numeric display format 65520
  VAL_AXIS_TIME_FORMAT = 0xFFF4,                   // axis format: labels are times (SetAxisTimeFormat)
  // control modes (ATTR_CTRL_MODE)
  VAL_INDICATOR = 0,
  VAL_HOT = 1,
  VAL_NORMAL = 2,
  // character sets (ATTR_*_CHARSET)
  VAL_CHARSET_DEFAULT = -1,
  VAL_CHARSET_ANSI = 0,
  VAL_CHARSET_CYRILLIC = 204,
  VAL_CHARSET_CENTRAL_EUROPE = 238,
  // table cell types (ATTR_CELL_TYPE and the last argument of InsertTableRows/Columns)
  VAL_CELL_DEFAULT = -1,
  VAL_CELL_NUMERIC = 0,
  VAL_CELL_STRING = 1,
  VAL_CELL_PICTURE = 2,
  // graph cursor modes
  VAL_FREE_FORM = 0,
  VAL_SNAP_TO_POINT = 1,
  // graph axes
  VAL_BOTTOM_XAXIS = 0,
  VAL_LEFT_YAXIS = 1,
  VAL_RIGHT_YAXIS = 2,
  VAL_TOP_XAXIS = 3,
  // axis scaling modes
  VAL_MANUAL = 0,
  VAL_AUTOSCALE = 1,
};
