/*
 * Describes the sound row's columns in a layout built on the first Layout() call and shared by
 * later ones.
 */
#include "framework/data/tables/AudioData.h"

namespace Module {

const SqlLayout<AudioData>& AudioData::Layout() {
    using Row = AudioData;
    static const SqlLayout<Row> layout("Module.AudioData",
        {SQL_COLUMN(name), SQL_COLUMN(path), SQL_COLUMN(ID)});
    return layout;
}

}  // namespace Module
