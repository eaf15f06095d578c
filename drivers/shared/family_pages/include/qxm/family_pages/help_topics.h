#pragma once
// A page's help: which help topic a control of the page opens, from the family's own table.

#include <initializer_list>
#include <span>

namespace qxm::family_pages {

// One help topic and the controls that open it (the panel's control-id globals, read when
// asked, so that the table can stand before the panel is built).
struct HelpTopic {
  int id;
  std::initializer_list<int *> controls;
};

// The first topic in the table that lists the control; 0 where none does.
int helpTopicOf(int control, std::span<const HelpTopic> topics);

// The help event for a control of the page: 0 for no control (control <= 0) or a control that
// no topic lists, otherwise what the help shows.
int helpForControl(int event, int eventData1, int eventData2, int control, std::span<const HelpTopic> topics);

// The help event of topic helpId for a control among `controls` (a popup whose controls all
// open one topic): 0 for no control (control <= 0) or one the list lacks.
int helpForListed(int event, int eventData1, int eventData2, int control, std::span<const int> controls, int helpId);

} // namespace qxm::family_pages
