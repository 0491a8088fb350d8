/*
 * Writes a story as number, done list and reward flag, and reads them back in that same order, so
 * write and read must change together.
 */
#include "data/SimpleStoryDataSave.h"

#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

void SimpleStoryDataSave::write(engine::BinaryWriter& writer) const {
    writer.writeInt32(ID);
    writer.writeBoolList(levelsDone);
    writer.writeBool(gotReward);
}

SimpleStoryDataSave SimpleStoryDataSave::read(engine::BinaryReader& reader) {
    SimpleStoryDataSave story;
    story.ID = reader.readInt32();
    story.levelsDone = reader.readBoolList();
    // Only a short list is changed; a longer one keeps its extra entries.
    if (story.levelsDone.size() < STORY_PAINTINGS) story.levelsDone.resize(STORY_PAINTINGS, false);
    story.gotReward = reader.readBool();
    reader.expectEnd();
    return story;
}
