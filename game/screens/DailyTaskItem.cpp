/*
 * Fills one pooled row from a task and keeps its look in step with the task's state. SetItem
 * writes the texts and starts two icon loads, while StationChanged alone draws the state, after a
 * fill, on notifications and around a claim. Late callbacks look the row up again and compare its
 * fill number, so a reused row ignores icons and answers meant for its earlier task. A press runs
 * from DefaultListener through the question popup to Claim, with m_claiming holding off a second
 * press in between.
 */
#include "game/screens/DailyTaskItem.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/StringFormat.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/PupupOption.h"
#include "framework/ui/WidgetPool.h"
#include "game/commerce/RewardContent.h"

namespace Game {

using Module::TaskStation;

void DailyTaskItem::SetItem(DailyTask* value, std::function<void()> callback) {
    task = value;
    m_claiming = false;
    const int32_t fill = ++m_fill;
    // Runs before the null test on purpose: for a null task it still drops the subscriptions of
    // the earlier one.
    Listen();
    if (!task) {
        if (callback) callback();
        return;
    }
    if (engine::Text* t = taskName.Get()) t->text = task->GetText("Title");
    if (engine::Text* t = taskDes.Get()) t->text = task->GetText("Des");
    const std::shared_ptr<RewardContent>& reward = task->taskReward().rewardContent;
    // A task without a reward clears the count, or the pooled row would go on showing the number
    // of its earlier task.
    if (engine::Text* t = taskRewardCount.Get()) t->text = reward ? Module::StringFormat::Format("{0}", reward->finalCount()) : std::string();
    const engine::Ref<DailyTaskItem> self(this);
    if (reward)
        reward->GetIcon("Normal", [self, fill](std::shared_ptr<engine::Sprite> sprite) {
            DailyTaskItem* row = self.Get();
            if (!row || row->m_fill != fill) return;
            if (engine::Image* image = row->taskRewardIcon.Get()) image->sprite = std::move(sprite);
        });
    task->GetIcon("Icon", [self, fill, callback = std::move(callback)](std::shared_ptr<engine::Sprite> sprite) {
        DailyTaskItem* row = self.Get();
        if (row && row->m_fill == fill)
            if (engine::Image* image = row->taskIcon.Get()) image->sprite = std::move(sprite);
        // Runs even when the row is gone or has been refilled: the page waits for one call per
        // row, and a missing one would keep it transparent.
        if (callback) callback();
    });
    StationChanged();
}

void DailyTaskItem::StationChanged() {
    if (!task) return;
    const TaskStation state = task->station();
    // The task's pending claim and the row's own open question both lock the button, although the
    // state still reads claimable during them.
    SetInteractable(state == TaskStation::CompleteUnReward && !task->pending() && !m_claiming);
    engine::Slider* bar = slider.Get();
    if (bar) {
        // The maximum goes in before the value, so the count is set against this task's range and
        // not the one left by an earlier task.
        bar->maxValue = static_cast<float>(task->taskReward().completeCount);
        bar->SetValueWithoutNotify(static_cast<float>(task->currentCount()));
    }
    engine::SceneObject* fill = bar && bar->fillRect ? bar->fillRect.Get()->gameObject() : nullptr;
    engine::Graphic* target = bar ? bar->targetGraphic.Get() : nullptr;
    engine::Image* fillColour = fillImage.Get();
    engine::Text* process = taskProcess.Get();
    engine::Image* own = gameObject()->GetComponent<engine::Image>();
    // Changes only the alpha, so the graphic keeps its own colour in all three states.
    const auto setAlpha = [target](float a) {
        if (target) target->color.a = a;
    };
    switch (state) {
        case TaskStation::UnComplete:
            if (fill) fill->SetActive(true);
            if (fillColour) fillColour->color = unCompleteColor;
            setAlpha(ActiveTargetAlpha);
            if (kelingqu) kelingqu.Get()->SetActive(false);
            if (process) {
                // Progress as text: 3 done of 5 reads "3/5".
                process->text = std::to_string(task->currentCount()) + "/" + std::to_string(task->taskReward().completeCount);
                process->color = engine::Color::white();
            }
            if (own) own->sprite = completeSprite;
            break;
        case TaskStation::CompleteUnReward:
            if (fill) fill->SetActive(true);
            if (fillColour) fillColour->color = unRewardColor;
            setAlpha(ActiveTargetAlpha);
            if (kelingqu) kelingqu.Get()->SetActive(true);
            if (process) {
                process->text = Module::Language::GetContent("1467");
                process->color = engine::Color::white();
            }
            // Only the claimable state uses normalSprite; unfinished and claimed rows share
            // completeSprite.
            if (own) own->sprite = normalSprite;
            break;
        case TaskStation::Rewarded:
            if (fill) fill->SetActive(false);
            setAlpha(RewardedTargetAlpha);
            if (kelingqu) kelingqu.Get()->SetActive(false);
            if (process) {
                process->text = Module::Language::GetContent("1470");
                process->color = completeColor;
            }
            if (own) own->sprite = completeSprite;
            break;
    }
}

void DailyTaskItem::OnDailyTaskStation(DailyTask* value, TaskStation state) {
    (void)state;
    // The notification is common to all tasks, so each active row hears about every task and picks
    // out its own by address.
    if (value && value == task) StationChanged();
}

// Raising m_fill cuts off icons still loading and the options of a question still open. The row
// clears its own state before the base call hands it back.
void DailyTaskItem::ReturnToPool() {
    m_station.Reset();
    m_pending.Reset();
    m_question.Reset();
    task = nullptr;
    m_claiming = false;
    ++m_fill;
    UIBtnBase::ReturnToPool();
}

void DailyTaskItem::OnEnable() {
    UIBtnBase::OnEnable();
    // A row filled while inactive has no subscriptions yet, since Listen refuses inactive rows;
    // enabling makes up for that and redraws whatever changed meanwhile.
    Listen();
    StationChanged();
}

void DailyTaskItem::OnDisable() {
    // m_question is kept, so a question closed while the row is disabled still releases
    // m_claiming.
    m_station.Reset();
    m_pending.Reset();
    UIBtnBase::OnDisable();
}

void DailyTaskItem::Listen() {
    // Resetting first lets SetItem and OnEnable both call this without the row being notified
    // twice.
    m_station.Reset();
    m_pending.Reset();
    if (!task || !gameObject()->activeInHierarchy()) return;
    const engine::Ref<DailyTaskItem> self(this);
    m_station = DailyTask::OnDailyTaskStation().Subscribe([self](DailyTask* value, TaskStation state) {
        if (DailyTaskItem* row = self.Get()) row->OnDailyTaskStation(value, state);
    });
    // The end of a doubled claim that paid nothing moves only the task's dot.
    m_pending = task->onSwitchRedPointStation().Subscribe([self] {
        if (DailyTaskItem* row = self.Get()) row->StationChanged();
    });
}

void DailyTaskItem::DefaultListener() {
    if (!task || m_claiming || task->pending() || task->station() != TaskStation::CompleteUnReward) return;
    m_claiming = true;
    StationChanged();
    const engine::Ref<DailyTaskItem> self(this);
    const int32_t fill = m_fill;
    Module::SpriteLoader::LoadIcon(AdsIcon, [self, fill](std::shared_ptr<engine::Sprite> icon) {
        DailyTaskItem* row = self.Get();
        // A reused row needs no unlocking here, because both SetItem and ReturnToPool have already
        // cleared m_claiming.
        if (!row || row->m_fill != fill) return;
        std::vector<Module::PupupOption> options;
        options.emplace_back([self, fill] {
            if (DailyTaskItem* r = self.Get(); r && r->m_fill == fill) r->Claim(1);
        }, Module::Language::GetContent("1326"));
        options.emplace_back([self, fill] {
            if (DailyTaskItem* r = self.Get(); r && r->m_fill == fill) r->Claim(2);
        }, Module::Language::GetContent("1327"), std::move(icon));
        Module::CommonPopup::Popup(Module::Language::GetContent("701"), Module::Language::GetContent("1303"), nullptr, std::move(options));
        // The box closes before its option runs; a box closed by the back key claims nothing.
        row->m_question = Module::CommonPopup::onPopup.Subscribe([self](bool shown) {
            DailyTaskItem* r = self.Get();
            if (shown || !r) return;
            // The question's lock ends here; a claim started by the chosen option locks the row
            // through task->pending() instead.
            r->m_claiming = false;
            r->StationChanged();
            r->m_question.Reset();
        });
    });
}

void DailyTaskItem::Claim(float count) {
    if (task) task->GetReward(count, Module::RewardFlag{});
    // Drawn after GetReward, so the button reflects the state that the call left behind.
    StationChanged();
}

}  // namespace Game
