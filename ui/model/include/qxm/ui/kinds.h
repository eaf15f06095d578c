#pragma once
// The facade of the heavier control kinds: tables, tab controls and their pages, the
// attached-page tab control (EasyTab_*), trees, graphs, canvases, pictures and bitmaps,
// splitters, and the off-screen drawing surface with "print one page". Included by ui.h;
// the same result convention holds (negative = one of the UIE* codes).
//
// Indices: table rows and columns count from 1 (a cell is MakePoint(column, row)); tab
// pages, tree items, axis items and ring items count from 0; graph cursors from 1.
// Bitmaps: ids > 0, 0 means "no bitmap". Every holder of a bitmap (picture, picture ring
// item, picture button, table cell, tab page, tree image list, canvas operation) keeps its
// own copy: the caller discards its id exactly once, whenever it likes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxui {
struct CanvasOp;
}

// ---- codes of the heavier kinds (this layer's numbers from 30100) ---------------------------
enum : int {
  // canvases (SetCtrlAttribute)
  ATTR_PEN_WIDTH = 30100,      // i  pixels (1 by default)
  ATTR_PEN_COLOR = 30101,      // c  (0x000000 by default)
  ATTR_PEN_FILL_COLOR = 30102, // c  (0xFFFFFF by default)
  ATTR_NUM_CANVAS_OPS = 30103, // i  read only: recorded drawing operations
  // tree items (SetTreeItemAttribute)
  ATTR_TREE_IMAGE = 30110,           // i  index into the tree's image list, -1 none
  ATTR_TREE_COLLAPSED_IMAGE = 30111, // i  image while collapsed, -1 none
  ATTR_TREE_EMPHASIS = 30112,        // i  emphasised (shown bold)
  ATTR_TREE_EXPANDED = 30113,        // i  children shown
  ATTR_TREE_LEVEL = 30114,           // i  read only: 0 top level
  ATTR_TREE_PARENT = 30115,          // i  read only: index of the parent item, -1 none
  // ATTR_LABEL_TEXT (label), ATTR_LABEL_COLOR (text colour, 0 by default) and
  // ATTR_TEXT_POINT_SIZE apply to tree items too; other codes are stored per item.
  // splitters (stored; a user move stays within them when both are >= 0)
  ATTR_SPLITTER_MIN_POS = 30120,  // i
  ATTR_SPLITTER_MAX_POS = 30121,  // i
  ATTR_SPLITTER_POSITION = 30122, // i  left (vertical splitter) or top edge
  // tab controls (SetCtrlAttribute on the tab control)
  ATTR_ACTIVE_TAB_PAGE = 30130, // i  index, -1 none
  ATTR_NUM_TAB_PAGES = 30131,   // i  read only
  // tables (GetCtrlAttribute on the table)
  ATTR_NUM_TABLE_ROWS = 30140,    // i  read only
  ATTR_NUM_TABLE_COLUMNS = 30141, // i  read only
  // tab pages (SetTabPageAttribute): ATTR_LABEL_TEXT (the tab's label; the source panel's
  // title by default), ATTR_LABEL_FONT, ATTR_LABEL_CHARSET, ATTR_DIMMED, ATTR_BACKCOLOR
  // (the page panel's colour); others are stored per page.

  // EasyTab_SetAttribute / EasyTab_SetTabAttribute
  EASYTAB_ATTR_ACTIVE_PANEL = 30150, // i  panel handle of the page on top, 0 none
  EASYTAB_ATTR_NUM_PANELS = 30151,   // i  read only
  EASYTAB_ATTR_TAB_LABEL = 30152,    // t  tab label (the page's title until set)
  EASYTAB_ATTR_TAB_COLOR = 30153,    // c  tab colour
  EASYTAB_ATTR_TAB_ROW = 30154,      // i  read only: row 1 or 2
  EASYTAB_ATTR_TAB_DIMMED = 30155,   // i
};

enum : int {
  CTRL_EASY_TAB = 531, // style of a canvas converted by EasyTab_ConvertFromCanvas

  // SetTreeItemAttribute index that addresses every item
  VAL_ALL_TREE_ITEMS = -1,
  // InsertTreeItem relations
  VAL_SIBLING = 0, // right after the item (after its children)
  VAL_CHILD = 1,   // first child of the item

  // graph draw modes (DeleteGraphPlot)
  VAL_DELAYED_DRAW = 0,   // the views get the change at the end of the pass
  VAL_IMMEDIATE_DRAW = 1, // the views get it at once
  // plot styles
  VAL_THIN_LINE = 0,
  VAL_CONNECTED_POINTS = 1,
  VAL_PLOT_STYLE_2 = 2, // a thin line through marked points
  VAL_VERTICAL_BAR = 3,
  VAL_SCATTER = 4,
  VAL_FAT_LINE = 5,
  VAL_THIN_STEP = 6,
  // point styles
  VAL_NO_POINT = 0,
  VAL_EMPTY_SQUARE = 1,
  VAL_SOLID_SQUARE = 2,
  // line styles
  VAL_SOLID = 0,
  VAL_DASH = 1,
  VAL_DOT = 2,

  // canvas draw modes
  VAL_DRAW_FRAME = 1,
  VAL_DRAW_INTERIOR = 2,
  VAL_DRAW_FRAME_AND_INTERIOR = 3,
  // text alignment (CanvasDrawTextAtPoint): which point of the text's box lies on the point
  VAL_UPPER_LEFT = 0,
  VAL_UPPER_CENTER = 1,
  VAL_UPPER_RIGHT = 2,
  VAL_CENTER_LEFT = 3,
  VAL_CENTER = 4,
  VAL_CENTER_RIGHT = 5,
  VAL_LOWER_LEFT = 6,
  VAL_LOWER_CENTER = 7,
  VAL_LOWER_RIGHT = 8,
  VAL_BASELINE_LEFT = 9, // left end of the first line's baseline

  // splitter anchors of attached controls and panels
  VAL_ANCHOR_LEFT = 0,  // left of a vertical splitter: right edge follows it
  VAL_ANCHOR_RIGHT = 1, // right of it: left edge follows it
  VAL_ANCHOR_TOP = 2,   // above a horizontal splitter
  VAL_ANCHOR_BOTTOM = 3,

  // bitmap-from-text format version (the only one)
  VAL_BITMAP_TEXT_VERSION = 102,

  // drawing surface text flags
  VAL_SURFACE_WRAP = 1,   // break lines at blanks to fit the rectangle
  VAL_SURFACE_CENTER = 2, // centre each line horizontally
  VAL_SURFACE_RIGHT = 4,
};

// ---- tables ---------------------------------------------------------------------------------
// New cells are of cellType (VAL_CELL_DEFAULT: numeric) with the data type of the table
// (ATTR_DATA_TYPE) and the cell attributes their column (new rows) or row (new columns)
// had set. index -1 appends; else the rows go before row index.
int InsertTableRows(int panel, int control, int index, int count, int cellType);
int InsertTableColumns(int panel, int control, int index, int count, int cellType);
int DeleteTableRows(int panel, int control, int index, int count);    // count -1: to the end
int DeleteTableColumns(int panel, int control, int index, int count); // count -1: to the end
int GetNumTableRows(int panel, int control, int *count);
int GetNumTableColumns(int panel, int control, int *count);
// A row or column attribute that is a cell attribute (colours, fonts, data type, ranges,
// cell type, mode, dimming, grid, defaults, ...) is also set on every cell of it; label,
// height/width and sizing codes belong to the row or column alone.
int SetTableRowAttribute(int panel, int control, int row, int attribute, qxui::AttrValue value);
int GetTableRowAttribute(int panel, int control, int row, int attribute, qxui::OutValue value);
int SetTableColumnAttribute(int panel, int control, int column, int attribute, qxui::AttrValue value);
int GetTableColumnAttribute(int panel, int control, int column, int attribute, qxui::OutValue value);
// A cell attribute never set on the cell reads the table control's value of that code.
int SetTableCellAttribute(int panel, int control, Point cell, int attribute, qxui::AttrValue value);
int GetTableCellAttribute(int panel, int control, Point cell, int attribute, qxui::OutValue value);
// Numeric cells: a number in the cell's data type; text cells: a text; picture cells: a
// bitmap id (0 removes the picture). The picture stays with the cell while its type is
// switched back (the builders' picture swap); reading a picture cell's value is not
// supported (UIEOperationNotApplicable).
int SetTableCellVal(int panel, int control, Point cell, qxui::AttrValue value);
int GetTableCellVal(int panel, int control, Point cell, qxui::OutValue value);
int SetActiveTableCell(int panel, int control, Point cell);
int GetActiveTableCell(int panel, int control, Point *cell);   // (0, 0) on an empty table
int SetTableSelection(int panel, int control, Rect selection); // all 0: nothing selected
int GetTableSelection(int panel, int control, Rect *selection);
// ATTR_TABLE_EXTENT (1528) reads the right edge of the last column relative to the table's
// left: row-label strip width (1517) + column widths (1700, 80 by default) - horizontal
// scroll offset (560), at most the table's width. Rows are 20 px high by default (1650).

// ---- tab controls ---------------------------------------------------------------------------
// Inserts a copy of sourcePanel (its controls with their ids, values, attributes, callbacks
// and callback data, and its child panels and their tab pages) as a child panel of panel
// and returns the new page's index. The source stays alive (the caller discards it).
int InsertPanelAsTabPage(int panel, int tab, int index, int sourcePanel); // index -1 appends
int DeleteTabPage(int panel, int tab, int index, int count);              // discards the page panels
int GetPanelHandleFromTabPage(int panel, int tab, int index, int *pagePanel);
int GetNumTabPages(int panel, int tab, int *count);
int SetTabPageAttribute(int panel, int tab, int index, int attribute, qxui::AttrValue value);
int GetTabPageAttribute(int panel, int tab, int index, int attribute, qxui::OutValue value);
int SetActiveTabPage(int panel, int tab, int index);
int GetActiveTabPage(int panel, int tab, int *index);

// ---- the attached-page tab control ---------------------------------------------------------
// Turns the canvas into a tab control with two rows of tabs; it keeps the canvas's id
// (returned), geometry and callback. The views see a change of ATTR_CTRL_STYLE (to
// CTRL_EASY_TAB) and rebuild the control's widget.
int EasyTab_ConvertFromCanvas(int panel, int canvas);
// Attaches existing child panels of panel (handles, 0 ends the list) to row 1 or 2. The
// pages are not copied: handles, callbacks and parent stay; their title bars are hidden
// while attached; only the active page is visible. The first page added becomes active.
int EasyTab_AddPanels(int panel, int tab, int row, ...);
int EasyTab_RemovePanel(int panel, int tab, int page); // detaches (hidden), never discards
int EasyTab_SetAttribute(int panel, int tab, int attribute, qxui::AttrValue value);
int EasyTab_GetAttribute(int panel, int tab, int attribute, qxui::OutValue value);
int EasyTab_SetTabAttribute(int panel, int tab, int page, int attribute, qxui::AttrValue value);
int EasyTab_GetTabAttribute(int panel, int tab, int page, int attribute, qxui::OutValue value);
// Kind 2: the bounds of the whole tab control (tabs and pages) on its panel: the control
// takes that geometry. Other kinds are stored only.
int EasyTab_SetBounds(int panel, int tab, int kind, Rect bounds);

// ---- trees ---------------------------------------------------------------------------------
// Items are indexed in tree order (parents before their children). Inserting or deleting
// shifts the indices after it; the values stay with their items. Returns the new index.
int InsertTreeItem(int panel, int tree, int relation, int relativeIndex, const char *label,
                   qxui::AttrValue value);          // relativeIndex -1: append at the top level
int DeleteTreeItem(int panel, int tree, int index); // with its children
int ClearTree(int panel, int tree);
int GetNumTreeItems(int panel, int tree, int *count);
int SetTreeItemValue(int panel, int tree, int index, qxui::AttrValue value);
int GetTreeItemValue(int panel, int tree, int index, qxui::OutValue value);
int GetTreeItemFromValue(int panel, int tree, int *index, qxui::AttrValue value); // -1 none
int SetTreeItemAttribute(int panel, int tree, int index, int attribute, qxui::AttrValue value);
int GetTreeItemAttribute(int panel, int tree, int index, int attribute, qxui::OutValue value);
int SetActiveTreeItem(int panel, int tree, int index);  // -1: none
int GetActiveTreeItem(int panel, int tree, int *index); // -1 when none
int AddTreeImage(int panel, int tree, int bitmap);      // returns the image's index
int GetNumTreeImages(int panel, int tree, int *count);
// GetCtrlVal on a tree reads the active item's value; SetCtrlVal activates the item with it.

// ---- graphs --------------------------------------------------------------------------------
// Axes: VAL_BOTTOM_XAXIS (0), VAL_LEFT_YAXIS (1), VAL_RIGHT_YAXIS (2), VAL_TOP_XAXIS (3).
// Axis attributes (names, gains, offsets, divisions, precision, label strings, charsets)
// apply to the axis selected with ATTR_ACTIVE_XAXIS / ATTR_ACTIVE_YAXIS. A plot belongs to
// the axes selected when it was made. The graph keeps its own copy of the data. Returns
// the plot handle (> 0). dataTypes: VAL_CHAR .. VAL_UNSIGNED_CHAR (not VAL_STRING).
int PlotXY(int panel, int graph, const void *xArray, const void *yArray, int count, int xDataType, int yDataType,
           int plotStyle, int pointStyle, int lineStyle, int pointFrequency, int color);
int PlotY(int panel, int graph, const void *yArray, int count, int yDataType, int plotStyle, int pointStyle,
          int lineStyle, int pointFrequency, int color);           // x = index
int DeleteGraphPlot(int panel, int graph, int plot, int drawMode); // plot -1: all plots
// Adds count points to the end of an XY plot (the handle PlotXY returned); the plot keeps its
// style and axes. A recording that grows by a point need not be plotted again whole.
int AppendGraphPlotPoints(int panel, int graph, int plot, const void *xArray, const void *yArray, int count,
                          int xDataType, int yDataType);
// Adds count points to the end of a plot of index x (the handle PlotY returned).
int AppendGraphPlotY(int panel, int graph, int plot, const void *yArray, int count, int yDataType);
// Adds one point to the end of each of count plots of index x of the graph: element k of
// yArray to plots[k] (a plot named twice takes two points). The batch is checked whole first: a
// handle not on the graph, an XY plot, a plot at its maximum or a bad data type appends nothing
// to any plot. One change for the views, however many plots. A page drawing many traces adds a
// sample to all of them at once.
int AppendGraphPlotsY(int panel, int graph, const int *plots, const void *yArray, int count, int yDataType);
// Keeps room for points points in all in the plot (the handle PlotXY or PlotY returned), so
// that appending up to them does not move the points it holds. Room only: what the graph shows
// stays as it is.
int ReserveGraphPlotPoints(int panel, int graph, int plot, int points);
// What identifies the graph's plots as they are: it changes whenever a plot is added or
// deleted and differs for every graph made (a panel built again, a copy), but not when
// points are appended. A page that appends to the plots it drew compares it with the one it
// read after drawing them, to know they are still those plots.
int GetGraphPlotSet(int panel, int graph, unsigned long long *plotSet);
int GetNumGraphPlots(int panel, int graph, int *count);
int RefreshGraph(int panel, int graph); // hands the graph to the views now
int SetAxisScalingMode(int panel, int graph, int axis, int mode, double min, double max);
int GetAxisScalingMode(int panel, int graph, int axis, int *mode, double *min, double *max);
int InsertAxisItem(int panel, int graph, int axis, int index, const char *label, double value);
int ClearAxisItems(int panel, int graph, int axis);
int GetNumAxisItems(int panel, int graph, int axis, int *count);
int SetAxisTimeFormat(int panel, int graph, int axis, int format, const char *formatString);
// Cursors 1 .. ATTR_NUM_CURSORS (changeable at any time; new cursors start at (0, 0)).
int SetGraphCursor(int panel, int graph, int cursor, double x, double y);
int GetGraphCursor(int panel, int graph, int cursor, double *x, double *y);
int SetCursorAttribute(int panel, int graph, int cursor, int attribute, qxui::AttrValue value);
int GetCursorAttribute(int panel, int graph, int cursor, int attribute, qxui::OutValue value);
// ATTR_PLOT_AREA_LEFT / ATTR_PLOT_AREA_WIDTH read the plot area in the graph: left 50 px,
// right margin 20 px (qxui::graphPlotArea).

// ---- canvases ------------------------------------------------------------------------------
// Every call records one operation with the pen (width, colour, fill colour) in force; the
// Qt view replays the list. Clearing the whole canvas drops the operations before it.
int CanvasStartBatchDraw(int panel, int canvas);   // returns the batch depth
int CanvasEndBatchDraw(int panel, int canvas);     // the views get the batch at depth 0
int CanvasClear(int panel, int canvas, Rect area); // MakeRect(0, 0, -1, -1): all
int CanvasDrawLine(int panel, int canvas, Point from, Point to);
int CanvasDrawPoly(int panel, int canvas, int count, const Point *points, int wrap, int drawMode);
int CanvasDrawOval(int panel, int canvas, Rect box, int drawMode);
int CanvasDrawRect(int panel, int canvas, Rect box, int drawMode);
int CanvasDrawTextAtPoint(int panel, int canvas, const char *text, const char *font, Point at, int alignment);
int CanvasDrawBitmap(int panel, int canvas, int bitmap, Rect source, Rect destination);
int CanvasDefaultPen(int panel, int canvas); // width 1, black, white fill
// Records the operations one after another as the single calls above would record them, each
// with the pen it holds instead of the canvas's, and leaves the canvas's pen as the last one's:
// one look-up and one change for a drawing of dozens of operations. Nothing is recorded when
// one of them is malformed (a draw mode, alignment or point count a single call would refuse).
// `ops` is left holding operations the canvas gave up, for the caller to fill again.
int CanvasDrawOperations(int panel, int canvas, std::vector<qxui::CanvasOp> &ops);
// What identifies what the canvas shows as it is: it changes with every operation recorded (a
// clear included), every attribute set on the canvas (pen, background, size: also a panel
// scaled) and differs for every canvas made (a panel built again, a copy). A page that skips
// drawing what it drew before compares it with the one it read after drawing.
int GetCanvasDrawing(int panel, int canvas, unsigned long long *drawing);
// The size a text takes when drawn in the font (a meta font or a generic font name); lines
// are split at LF. As the view draws it when it runs, else an estimate.
int GetTextDisplaySize(const char *text, const char *font, int *height, int *width);
// A named font for texts: typeface, point size and style. Replaces a font of that name.
int CreateMetaFont(const char *name, const char *typeface, int pointSize, int bold, int italic, int underline,
                   int strikeout);

// ---- bitmaps and pictures ------------------------------------------------------------------
// The text form is this layer's own: an XPM image (the whole file, or its quoted rows one a
// line). A text that is no image at all (empty, or no XPM header) yields bitmap 0 and
// result 0; a damaged image is UIEInvalidBitmap. version must be 102.
int GetUserBitmapFromText(const char *text, int version, int *bitmap);
// bytesPerRow -1: width x pixelDepth / 8. pixelDepth 24 (R, G, B bytes) or 32 (R, G, B, A);
// rows top-down. Colour tables and masks are not supported (pass NULL).
int NewBitmap(int bytesPerRow, int pixelDepth, int width, int height, const int *colorTable, const unsigned char *bits,
              const unsigned char *mask, int *bitmap);
int GetBitmapFromFile(const char *fileName, int *bitmap); // PNG, JPEG, BMP
int GetBitmapInfo(int bitmap, int *width, int *height);
int SaveBitmapToJPEGFile(int bitmap, const char *fileName, int quality); // 1..100
int DiscardBitmap(int bitmap);                                           // once; a second discard is UIEInvalidBitmap
// imageIndex: 0 for a picture, a picture button or a canvas-less picture; the item index of
// a picture ring; the page index of a tab control. bitmap 0 removes the image.
int SetCtrlBitmap(int panel, int control, int imageIndex, int bitmap);
// A new bitmap with a copy of the control's image (the caller discards it), or 0.
int GetCtrlBitmap(int panel, int control, int imageIndex, int *bitmap);
int DisplayImageFile(int panel, int control, const char *fileName); // picture control

// ---- splitters -----------------------------------------------------------------------------
// Attached controls and panels follow the splitter when it moves: on a vertical splitter
// (taller than wide) the right edge of VAL_ANCHOR_LEFT items and the left edge of
// VAL_ANCHOR_RIGHT items; on a horizontal one the bottom / top edges.
int AddCtrlToSplitter(int panel, int splitter, int anchor, int control);
int AddPanelToSplitter(int panel, int splitter, int anchor, int childPanel);
int RemoveCtrlFromSplitter(int panel, int splitter, int control);
int RemovePanelFromSplitter(int panel, int splitter, int childPanel);
int OperateSplitter(int panel, int splitter, int offset); // moves it by offset px, no events

// ---- off-screen drawing surface and printing ------------------------------------------------
// A surface in device pixels (y down) that records pen, brush, font and drawing operations;
// GetDrawingSurfacePixels renders them into a 24-bit buffer (R, G, B, rows top-down,
// width x 3 bytes a row). Headless the buffer is blank (white); the Qt view renders it.
struct PrintPageInfo {
  int width; // printable area in device pixels
  int height;
  double pxPerMmX; // device pixels per millimetre
  double pxPerMmY;
};
using PageDrawCallbackPtr = int (*)(int surface, const PrintPageInfo *page, void *callbackData);

int NewDrawingSurface(int width, int height, int *surface);
int DiscardDrawingSurface(int surface);
int SurfaceSetPen(int surface, int width, int color);
int SurfaceSetBrush(int surface, int color); // VAL_TRANSPARENT: shapes are not filled
int SurfaceSetFont(int surface, const char *face, int heightPx, int bold, int italic);
int SurfaceDrawLine(int surface, int x1, int y1, int x2, int y2);                   // end point not drawn
int SurfaceDrawArc(int surface, Rect box, double startDegrees, double spanDegrees); // outline
int SurfaceDrawEllipse(int surface, Rect box);   // outlined with the pen, filled with the brush
int SurfaceDrawRectangle(int surface, Rect box); // outlined with the pen, filled with the brush
int SurfaceDrawPolygon(int surface, int count, const Point *points);
int SurfaceDrawText(int surface, int x, int y, const char *text); // one line, top-left at x, y
int SurfaceDrawTextInRect(int surface, Rect box, const char *text, int flags);
int GetDrawingSurfacePixels(int surface, unsigned char *buffer, std::size_t size);
// Shows the print dialog (owned by ownerPanel's window; 0 none). When the user chooses
// Print, draw is called with a surface of the printer's printable area and resolution and
// the page is printed. Returns 1 printed, 0 cancelled, negative on failure (also when draw
// returns a negative value: nothing is printed).
int PrintOnePage(int ownerPanel, const char *documentName, PageDrawCallbackPtr draw, void *callbackData);
// Where the page of the last PrintOnePage went when no printer took it: the file the view wrote
// (a PDF) into path (size bytes with the terminator, cut to fit), "" after a printer, Cancel or
// a failure. The path's full length, or UIENullPointer.
int GetPrintOnePageFile(char *path, int size);
// Prints a panel as it is shown. fileName "" or NULL: to a printer, with the print dialog
// when interactive (without a printer the view writes a PDF into the data folder), else
// to the named file. scaling 1: shrunk to the page where larger; visibleAreaOnly 1: the
// visible part only. Returns 1 printed, 0 cancelled, negative on failure.
int PrintPanel(int panel, const char *fileName, int scaling, int visibleAreaOnly, int interactive);
// Settings of the next printouts (ATTR_PRINT_*); integers, kept for the process.
int SetPrintAttribute(int attribute, qxui::AttrValue value);
int GetPrintAttribute(int attribute, qxui::OutValue value);

// ---- user input on the heavier kinds (the Qt view and the test driver deliver it) -----------
// Each runs the callbacks, then the deferred calls they posted, like qxui::input::*.
namespace qxui::input {
// Active cell moved by the user: EVENT_ACTIVE_CELL_CHANGE (eventData1 row, eventData2
// column); a selection drawn: EVENT_TABLE_SELECTION (eventData1/2: its top-left cell).
int setActiveTableCell(int panel, int table, Point cell);
int selectTableCells(int panel, int table, Rect selection);
// The user edits a cell (operable table, cell mode not indicator, cell not dimmed): the
// value, then EVENT_VAL_CHANGED and on a hot table EVENT_COMMIT (eventData1 row, 2 column).
int editTableCell(int panel, int table, Point cell, AttrValue value);
// The user picks a tab: EVENT_ACTIVE_TAB_CHANGE (eventData1 old index, eventData2 new).
int setActiveTabPage(int panel, int tab, int index);
// EasyTab: the user picks the page's tab (same event, indices in tab order).
int setEasyTabPage(int panel, int tab, int pagePanel);
// Tree events with eventData2 = the item index: a left click or a selection change makes
// the item active (EVENT_VAL_CHANGED when it changed, then the click); double and right
// clicks are delivered as they are.
int treeItemEvent(int panel, int tree, int event, int index);
// Drag of item `from` dropped on item `onto`: EVENT_DRAG (eventData2 = from); unless it was
// swallowed, EVENT_DROP (eventData1 = from, eventData2 = onto). The model moves nothing.
int dragTreeItem(int panel, int tree, int from, int onto);
// A graph cursor moved by the user: EVENT_VAL_CHANGED (eventData1 cursor), then on a hot
// graph EVENT_COMMIT.
int moveGraphCursor(int panel, int graph, int cursor, double x, double y);
// The user moves a splitter to position: EVENT_DRAG, the move, EVENT_DROP,
// EVENT_SPLITTER_MOVED (eventData1 the new position).
int moveSplitter(int panel, int splitter, int position);
} // namespace qxui::input
