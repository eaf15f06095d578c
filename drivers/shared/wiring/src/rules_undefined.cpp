// The connection types without a rule that recognises a wiring: the table holds the
// undefined rule alone, so every sample gives -1.
#include "qxm/wiring/rules.h"

#include "rule_dsl.h"

namespace qxm::wiring {

namespace {

void undefinedRule(ConnectionInputData &record, std::int32_t form, std::int32_t itemCount) {
  ErrorRule &r = record.rules[0];
  r.itemCount = itemCount;
  r.text = rules::kUndefinedText;
  r.form = form;
  r.code = kCodeUnknown;
  // No condition entry is written: whatever the announced one holds, the rule's code is the
  // undefined result, so the result is -1 either way.
  record.ruleCount = 1;
}

} // namespace

void OstraCreateRules3LUARON(ConnectionInputData &record) { undefinedRule(record, kForm3LUARON, 0); }

void OstraCreateRules4LUOPENY(ConnectionInputData &record) { undefinedRule(record, kForm4LUOPENY, 1); }

} // namespace qxm::wiring
