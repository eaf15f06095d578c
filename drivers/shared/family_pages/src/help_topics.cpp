/*
 * Maps a control to a help id, through a topic table or one flat list, and passes the event to
 * HelpEvent; 0 means no help was found.
 */
#include "qxm/family_pages/help_topics.h"

#include <qxm/framework/help.h>

namespace qxm::family_pages {

int helpTopicOf(int control, std::span<const HelpTopic> topics) {
  // Topics hold pointers, so control ids are read at each call; the first match wins.
  for (const HelpTopic &t : topics)
    for (const int *c : t.controls)
      if (*c == control)
        return t.id;
  return 0;
}

int helpForControl(int event, int eventData1, int eventData2, int control, std::span<const HelpTopic> topics) {
  // Stops an id still 0 in the list from matching.
  if (control <= 0)
    return 0;
  const int id = helpTopicOf(control, topics);
  return id ? framework::HelpEvent(event, eventData1, eventData2, id) : 0;
}

int helpForListed(int event, int eventData1, int eventData2, int control, std::span<const int> controls, int helpId) {
  if (control <= 0)
    return 0;
  for (int c : controls)
    if (c == control)
      return framework::HelpEvent(event, eventData1, eventData2, helpId);
  return 0;
}

} // namespace qxm::family_pages
