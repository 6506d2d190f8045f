// CardPackUI: the plain record the list-search measurement sorts and searches.
#pragma once

struct CardPackUI {
    bool isSpecial = false;
    bool isBought = false;
    bool interactable = false;
};

