#pragma once
// The runner's lines for the task window: once its pages have faded in, one line per row shown,
// in the page's order: the title, the count of the target and the state.
namespace tomb {

// The task window is shown with both pages loaded.
bool TaskPagesShown();
// "task window: the <daily-task|achievement> tab", then
// "daily task: <title>, <count>/<target>, <state>" per task row, then
// "achievement: <title>, <count>/<target>, <state>" per achievement row.
void PrintTaskRows();

}  // namespace tomb
