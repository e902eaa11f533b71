/*
 * Builds one monster level from its editor entry, taking the attributes from the database row of
 * its dataId when that row is found.
 */
#include "game/monsters/MonsterLevel.h"

#include "framework/data/SqlData.h"

namespace Game {

MonsterLevel::MonsterLevel(int32_t index_, const MonsterLeveEditor& editor) : index(index_), editorData(editor) {
    Module::SqlService<Module::MonsterData>* table = nullptr;
    if (Module::SqlData::TryGetValue(table)) dbData = table->WhereID(editor.dataId);
    if (dbData) attribute = Module::MonsterAttribute(static_cast<const Module::IMonsterAttribute<float>&>(*dbData));
}

}  // namespace Game
