// ICollectionScreens: what a card tile asks about the collection album (ShowCardDialog) and the
// recruit screen (GachaDialog): whether each exists and is showing. Looked up, never made: a tap
// must not create or show a screen it only asks about. The shell implements it; tests use a fake.
#pragma once

class ICollectionScreens {
public:
    virtual ~ICollectionScreens() = default;
    virtual bool AlbumExists() = 0;
    virtual bool AlbumActive() = 0;
    virtual bool RecruitActive() = 0;
};
