/*
 * Plays the rules of overlapping cards on its own level graph. Build must come first: it fills
 * faces_ and onBoard_, and a card's id is then its index into faces_ and level_.Nodes. PickCard,
 * ReturnCard and Undo change the root's children and keep onBoard_ in step, while Shuffle changes
 * only faces_. PickCard leaves the picked node and the ids it uncovered in saveNode_ and
 * nodeAddToRoot_ for Undo, so at most one pick can be undone.
 */
#include "minigames/tile_match/cover_board.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Game {

namespace {

// A uniformly random order: each entry sorted by a fresh random key.
template <class T>
void RandomOrder(std::vector<T>& values, platform::Random& random) {
    // One key is drawn per entry before sorting, so the comparison stays consistent and the number
    // of draws depends only on the size.
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(values.size());
    for (const T& value : values) keyed.emplace_back(random.Value(), value);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < values.size(); ++i) values[i] = keyed[i].second;
}

}  // namespace

std::vector<Type> CoverBoard::DealFaces(size_t nodeCount, const std::vector<TypeCard>& types) {
    std::vector<Type> faces;
    if (types.empty()) return faces;
    // Example: 20 nodes and 4 types give 6 triples, so 1 full round and 2 triples left over. The
    // first two types get 6 faces each, the others 3, which makes 18.
    const size_t triples = nodeCount / 3;
    const size_t rounds = triples / types.size();
    for (size_t round = 0; round < rounds; ++round)
        for (const TypeCard& type : types) faces.insert(faces.end(), 3, type.typeCard);
    for (size_t k = 0; k < triples - rounds * types.size(); ++k)
        faces.insert(faces.end(), 3, types[k].typeCard);
    return faces;
}

void CoverBoard::Build(LevelScriptableObject level, const std::vector<TypeCard>& types,
                       platform::Random& random) {
    level_ = std::move(level);
    faces_ = DealFaces(level_.Nodes.size(), types);
    RandomOrder(faces_, random);
    // A level the loader let through has a face per node; keep every id valid anyway.
    faces_.resize(level_.Nodes.size(), Type::a);
    onBoard_.resize(level_.Nodes.size());
    std::iota(onBoard_.begin(), onBoard_.end(), 0);
    nodeAddToRoot_.clear();
    saveNode_.reset();
    returnedAt_.clear();
}

bool CoverBoard::IsPickable(int id) const {
    return std::any_of(level_.Root.Childrens.begin(), level_.Root.Childrens.end(),
                       [id](const std::shared_ptr<Node>& child) { return child->Id == id; });
}

std::vector<int> CoverBoard::PickableIds() const {
    std::vector<int> ids;
    for (const auto& child : level_.Root.Childrens) ids.push_back(child->Id);
    return ids;
}

CoverBoard::Pick CoverBoard::PickCard(int id) {
    Pick pick;
    auto& children = level_.Root.Childrens;
    auto it =
        std::find_if(children.begin(), children.end(), [id](const auto& child) { return child->Id == id; });
    if (it == children.end()) return pick;
    pick.picked = true;
    onBoard_.erase(std::remove(onBoard_.begin(), onBoard_.end(), id), onBoard_.end());
    // Keeps the node and its children alive: the erase below drops the root's pointer and
    // invalidates `it`.
    saveNode_ = *it;
    children.erase(it);
    nodeAddToRoot_.clear();
    for (const std::shared_ptr<Node>& child : saveNode_->Childrens) {
        // Tested before the count is lowered: 1 means the picked card was the last cover, while a
        // child at 2 drops to 1 and stays covered.
        if (child->ParentCount <= 1) {
            nodeAddToRoot_.push_back(child->Id);
            children.push_back(child);
        }
        --child->ParentCount;
    }
    pick.uncovered = nodeAddToRoot_;
    pick.cleared = children.empty();
    return pick;
}

void CoverBoard::ReturnCard(int id, platform::Vector2 position) {
    onBoard_.push_back(id);
    // The new node has no children, so picking this card again uncovers nothing; its first pick
    // already lowered the counts of the cards it covered.
    auto node = std::make_shared<Node>();
    node->Id = id;
    node->Position = position;
    level_.Root.Childrens.push_back(std::move(node));
    returnedAt_[id] = position;
}

std::vector<int> CoverBoard::Undo(int id, bool* undone) {
    if (undone) *undone = false;
    if (!saveNode_ || saveNode_->Id != id) return {};
    std::vector<int> covered = nodeAddToRoot_;
    auto& children = level_.Root.Childrens;
    for (int back : covered)
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [back](const auto& child) { return child->Id == back; }),
                       children.end());
    // Reverses the decrement in PickCard: an uncovered child goes from 0 back to 1, a still
    // covered one from 1 to 2.
    for (const std::shared_ptr<Node>& child : saveNode_->Childrens) ++child->ParentCount;
    children.push_back(std::move(saveNode_));
    saveNode_.reset();
    onBoard_.push_back(id);
    nodeAddToRoot_.clear();
    if (undone) *undone = true;
    return covered;
}

void CoverBoard::Shuffle(platform::Random& random) {
    std::vector<Type> faces;
    faces.reserve(onBoard_.size());
    for (int id : onBoard_) faces.push_back(faces_[static_cast<size_t>(id)]);
    RandomOrder(faces, random);
    // Written back in the order they were read from, so the cards on the board only swap faces and
    // the number of each face stays the same.
    for (size_t k = 0; k < onBoard_.size(); ++k) faces_[static_cast<size_t>(onBoard_[k])] = faces[k];
}

std::vector<int> CoverBoard::TutorialPicks(platform::Random& random, int maxShuffles) {
    const std::vector<int> ids{5, 8, 11};
    for (int id : ids)
        if (!IsPickable(id)) return {};
    auto shareFace = [&] {
        return FaceOf(5) == FaceOf(8) || FaceOf(5) == FaceOf(11) || FaceOf(8) == FaceOf(11);
    };
    for (int shuffle = 0; shuffle < maxShuffles && shareFace(); ++shuffle) Shuffle(random);
    return ids;
}

platform::Vector2 CoverBoard::PositionOf(int id) const {
    if (auto it = returnedAt_.find(id); it != returnedAt_.end()) return it->second;
    return level_.Nodes.at(static_cast<size_t>(id))->Position;
}

}  // namespace Game
