/*
 * Connects the type and field names used in stored trees to C++ components and their members.
 * Plain members are bound by pointer, while colours go through setters that report whether the
 * JSON value could be read.
 */
#include "framework/ui/UIFrameworkComponents.h"

#include "engine/ui/UIComponents.h"
#include "framework/ui/PopupWin.h"
#include "framework/ui/UIMask.h"
#include "framework/ui/UIPartTween.h"

namespace Module {

using engine::ReadColor;

void RegisterUIFrameworkComponents() {
    // The strings are the keys looked up in stored data, so renaming a member must leave its
    // string alone.
    engine::ComponentRegistry::Register<UIMask>("UIMask")
        .Field("bg", &UIMask::bg)
        .Setter("maskColor", [](UIMask& m, const engine::Json& v, const engine::FieldContext&) { return ReadColor(v, m.maskColor); })
        .Setter("normalColor", [](UIMask& m, const engine::Json& v, const engine::FieldContext&) { return ReadColor(v, m.normalColor); });
    engine::ComponentRegistry::Register<UIStack>("UIStack");
    RegisterViewFields<UIViewBase>("UIViewBase");
    engine::ComponentRegistry::Register<UIPartTween>("UIPartTween")
        .Field("kind", &UIPartTween::kind)
        .Field("from", &UIPartTween::from)
        .Field("to", &UIPartTween::to)
        .Field("duration", &UIPartTween::duration)
        .Field("delay", &UIPartTween::delay)
        .Field("loops", &UIPartTween::loops);
    engine::ComponentRegistry::Register<PopupWin>("PopupWin")
        .Field("m_title", &PopupWin::m_title)
        .Field("m_content", &PopupWin::m_content)
        .Field("m_btnList", &PopupWin::m_btnList)
        .Field("m_backGround", &PopupWin::m_backGround)
        .Setter("m_fontColor", [](PopupWin& p, const engine::Json& v, const engine::FieldContext&) {
            // A value that is not an array is refused, while an empty array is accepted and clears
            // the colours.
            if (!v.is_array()) return false;
            // Colours are gathered in a temporary list and moved over only once every entry has
            // been read, so a bad entry leaves m_fontColor as it was.
            std::vector<engine::Color> colors(v.size());
            for (size_t i = 0; i < v.size(); ++i)
                if (!ReadColor(v[i], colors[i])) return false;
            p.m_fontColor = std::move(colors);
            return true;
        });
}

}  // namespace Module
