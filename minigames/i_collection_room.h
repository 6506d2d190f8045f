// ICollectionRoom: the home screen's 3D collection room (FillCardCtrl) as the loader switches it:
// shown or hidden, the state remembered by the room. The card collection implements it; the scene
// sets GameCollectionManager::homeModel.
#pragma once

class ICollectionRoom {
public:
    virtual ~ICollectionRoom() = default;

    virtual void ActiveRoom(bool value) = 0;
};
