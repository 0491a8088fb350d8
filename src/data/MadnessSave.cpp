#include "data/MadnessSave.h"

#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

void MadnessSave::write(engine::BinaryWriter& writer) const {
    writer.writeString(madnessSeason);
    writer.writeInt32(randomTurn);
    writer.writeInt32(gamebonusPoint);
    writer.writeInt32(gamelevelPoints);
    writer.writeInt32(gameRandomProPoints);
    writer.writeList(screenManagerListOfTextures, [](engine::BinaryWriter& w, const LevelStructClassNoColor& level) {
        w.writeInt32(level.id);
        w.writeInt16(level.numberOfColumns);
        w.writeString(level.slots);
    });
    writer.writeFloat(gameTimeFromStart);
    writer.writeInt32(score);
    writer.writeInt32(nombreMagique);
    writer.writeString(deviceModel);
    writer.writeBool(didNotSeetheNextLevel);
    writer.writeString(owner);
    writer.writeInt32(bonusCount);
}

MadnessSave MadnessSave::read(engine::BinaryReader& reader) {
    MadnessSave save;
    save.madnessSeason = reader.readString();
    save.randomTurn = reader.readInt32();
    save.gamebonusPoint = reader.readInt32();
    save.gamelevelPoints = reader.readInt32();
    save.gameRandomProPoints = reader.readInt32();
    // A level takes at least its id, its columns and an empty text's length.
    save.screenManagerListOfTextures = reader.readList<LevelStructClassNoColor>(
        [](engine::BinaryReader& r) {
            LevelStructClassNoColor level;
            level.id = r.readInt32();
            level.numberOfColumns = r.readInt16();
            level.slots = r.readString();
            return level;
        },
        10);
    save.gameTimeFromStart = reader.readFloat();
    save.score = reader.readInt32();
    save.nombreMagique = reader.readInt32();
    save.deviceModel = reader.readString();
    save.didNotSeetheNextLevel = reader.readBool();
    save.owner = reader.readString();
    save.bonusCount = reader.readInt32();
    reader.expectEnd();
    return save;
}
