/*
 * Maps a fractional position, counted in items, onto a pool of reused cells. Drags and glides both
 * move through SetPosition, which places the cells and raises OnIndexChanged when the nearest item
 * changes. Beginning a drag stops a glide; ending one starts a glide to the chosen item, which
 * OnUpdate advances. PlaceCells frees the cells out of view, takes cells for items that came into
 * view, then positions those in use. A cell whose m_index is -1 is free.
 */
#include "engine/ui/Carousel.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CarouselCell.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSwipeSpeed = 1.5f;   // items per second that make a release a swipe
constexpr float kSnapSeconds = 0.25f; // to settle after a release
constexpr double kStillSeconds = 0.1; // a finger held this long before release has no speed

} // namespace

// Only the settings are copied: item count, position and any glide start from their defaults, and
// copied child cells are picked up later by AdoptCopiedCells.
Carousel::Carousel(const Carousel& other)
    : Component(other), m_template(other.m_template, other.GetObject()), m_spacing(other.m_spacing),
      m_dragEnabled(other.m_dragEnabled)
{
}

void Carousel::SetCellTemplate(Object* cell)
{
    m_template.Set(cell);
    if (cell)
        cell->SetActive(false);
    PlaceCells();
}

void Carousel::SetSpacing(float spacing)
{
    // At least 1, because drag distances and the visible range are divided by it.
    m_spacing = std::max(spacing, 1.0f);
    PlaceCells();
}

void Carousel::SetItemCount(int count)
{
    m_count = std::max(count, 0);
    m_position = std::clamp(m_position, 0.0f, static_cast<float>(std::max(m_count - 1, 0)));
    m_index = std::clamp(static_cast<int>(std::lround(m_position)), 0, std::max(m_count - 1, 0));
    for (const Weak<CarouselCell>& cell : m_cells)
        if (cell)
            cell->m_index = -1; // every item is shown anew
    PlaceCells();
}

void Carousel::SetDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    if (!enabled)
        m_dragging = false;
}

void Carousel::ScrollTo(int index, float seconds, std::function<void()> onComplete)
{
    if (m_count == 0)
        return;
    index = std::clamp(index, 0, m_count - 1);
    Animate(static_cast<float>(index), seconds, false, std::move(onComplete));
}

void Carousel::Animate(float target, float seconds, bool easeOut, std::function<void()> onComplete)
{
    m_gliding = false;
    if (seconds <= 0) {
        SetPosition(target);
        if (onComplete)
            onComplete();
        return;
    }
    // Replaces any earlier glide together with its callback: a glide cut short never calls back.
    m_glide = {m_position, target, seconds, 0, easeOut, std::move(onComplete)};
    m_gliding = true;
}

void Carousel::OnUpdate()
{
    if (!m_gliding)
        return;
    m_glide.elapsed += Time::UnscaledDeltaTime();
    const float t = std::min(1.0f, m_glide.elapsed / m_glide.seconds);
    // Cubic ease-out: half way through the time, 1 - 0.125 = 0.875 of the way is done.
    const float eased = m_glide.easeOut ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    SetPosition(m_glide.from + (m_glide.to - m_glide.from) * eased);
    if (t < 1)
        return;
    // The flag is cleared and the callback moved out before the call, since the callback may
    // itself start a new glide in m_glide.
    m_gliding = false;
    if (auto onComplete = std::move(m_glide.onComplete))
        onComplete();
}

float Carousel::LocalX(glm::vec2 screenPoint) const
{
    return Rect().InverseTransformPoint({screenPoint, 0}).x;
}

void Carousel::OnBeginDrag(PointerEventData& data)
{
    if (!m_dragEnabled || m_count == 0)
        return;
    m_gliding = false;
    m_dragging = true;
    m_dragStartPosition = m_position;
    m_dragStartIndex = m_index;
    // Measured from the press rather than from where the drag began, so the distance covered in
    // between counts too.
    m_pointerStart = LocalX(data.pressPosition);
    m_velocity = 0;
    m_lastDragTime = Time::RealNow();
}

void Carousel::OnDrag(PointerEventData& data)
{
    if (!m_dragging)
        return;
    // Moving the finger left moves on through the items: 200 units left at a spacing of 400 adds
    // 0.5.
    float position = m_dragStartPosition - (LocalX(data.position) - m_pointerStart) / m_spacing;
    // Past either end the row gives way less and less.
    const float last = static_cast<float>(m_count - 1);
    const float width = Rect().Size().x;
    if (position < 0)
        position = -scroll::RubberDelta(-position * m_spacing, width) / m_spacing;
    else if (position > last)
        position = last + scroll::RubberDelta((position - last) * m_spacing, width) / m_spacing;
    const float deltaTime = Time::UnscaledDeltaTime();
    // Smooths the speed over several drags: with a frame of 0.02 seconds, the newest reading
    // weighs 0.2.
    if (deltaTime > 0)
        m_velocity += ((position - m_position) / deltaTime - m_velocity) * std::min(1.0f, deltaTime * 10);
    m_lastDragTime = Time::RealNow();
    SetPosition(position);
}

void Carousel::OnEndDrag(PointerEventData&)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // Only OnDrag updates m_velocity, so after a pause it would still hold the speed from before
    // the finger stopped.
    if (Time::RealNow() - m_lastDragTime > kStillSeconds)
        m_velocity = 0;
    int target = static_cast<int>(std::lround(m_position));
    // A swipe counts even if it did not get half way: from item 2, a release at 2.3 with a speed
    // of 3 rounds to 2 and is sent on to 3.
    if (std::abs(m_velocity) > kSwipeSpeed && target == m_dragStartIndex)
        target += m_velocity > 0 ? 1 : -1;
    // At most one item from the start: a drag from item 2 to 4.4 settles on 3.
    target = std::clamp(target, m_dragStartIndex - 1, m_dragStartIndex + 1);
    target = std::clamp(target, 0, m_count - 1);
    Animate(static_cast<float>(target), kSnapSeconds, true, {});
}

void Carousel::SetPosition(float position)
{
    if (position == m_position)
        return;
    m_position = position;
    PlaceCells();
    const int index = std::clamp(static_cast<int>(std::lround(position)), 0, std::max(m_count - 1, 0));
    if (index != m_index && m_count > 0) {
        // Stored before raising, so listeners already read the new index from CurrentIndex.
        m_index = index;
        OnIndexChanged.Raise(index);
    }
}

void Carousel::RefreshCells()
{
    for (const Weak<CarouselCell>& cell : m_cells)
        if (cell && cell->m_index >= 0)
            RefreshCell(*cell, cell->m_index);
}

// Prefers a free cell to a new copy. Returns null when there is no template or its copy carries no
// CarouselCell, and PlaceCells then stops early.
CarouselCell* Carousel::TakeCell()
{
    for (const Weak<CarouselCell>& cell : m_cells)
        if (cell && cell->m_index < 0)
            return cell.Get();
    Object* cellTemplate = m_template.Get(GetObject());
    if (!cellTemplate)
        return nullptr;
    Object& copy = Scene::Current()->Instantiate(*cellTemplate, &GetObject());
    auto* cell = copy.GetComponent<CarouselCell>();
    if (cell)
        m_cells.emplace_back(cell);
    return cell;
}

void Carousel::AdoptCopiedCells()
{
    const Object* cellTemplate = m_template.Get(GetObject());
    if (!cellTemplate)
        return; // until then, no child can be told from the template
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i) {
        Object& child = GetObject().Child(i);
        if (&child == cellTemplate)
            continue;
        if (auto* cell = child.GetComponent<CarouselCell>()) {
            // Marked as free, so that PlaceCells shows it an item of this carousel before it is
            // seen.
            cell->m_index = -1;
            m_cells.emplace_back(cell);
        }
    }
}

void Carousel::PlaceCells()
{
    // While a scene is built, cells made now would be shown items before their
    // creation step: wait for the carousel's own.
    if (!IsCreated() || !IsActiveAndEnabled())
        return;
    if (m_cells.empty()) // a carousel copied with its cells reuses the copies
        AdoptCopiedCells();
    const float width = Rect().Size().x;
    // With a width of 1080 and a spacing of 400 this is 2.35, so at position 5 the items 2 to 8
    // get cells, as far as they exist.
    const float reach = width / (2 * m_spacing) + 1; // items from the centre that may show
    const int first = std::max(0, static_cast<int>(std::floor(m_position - reach)));
    const int last = std::min(m_count - 1, static_cast<int>(std::ceil(m_position + reach)));

    // Runs before cells are taken, so those leaving on one side can serve the items entering on
    // the other.
    for (const Weak<CarouselCell>& cell : m_cells)
        if (cell && (cell->m_index < first || cell->m_index > last)) {
            cell->m_index = -1;
            cell->GetObject().SetActive(false);
        }
    for (int index = first; index <= last; ++index) {
        const bool shown =
            std::any_of(m_cells.begin(), m_cells.end(),
                        [index](const Weak<CarouselCell>& cell) { return cell && cell->m_index == index; });
        if (shown)
            continue;
        CarouselCell* cell = TakeCell();
        if (!cell)
            return;
        // Set first, so Index() already names the item while the cell is activated and refreshed.
        cell->m_index = index;
        cell->GetObject().SetActive(true);
        RefreshCell(*cell, index);
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        CarouselCell* cell = m_cells[i].Get();
        if (!cell || cell->m_index < 0)
            continue;
        // At position 2.5 with a spacing of 400, item 3 lies 200 right of the centre.
        const float x = (static_cast<float>(cell->m_index) - m_position) * m_spacing;
        RectTransform& rect = cell->Rect();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The cell's centre goes to x, whatever its pivot.
        const float pivotShift = (rect.Pivot().x - 0.5f) * rect.Size().x;
        // A cell 300 wide with its pivot at the left edge is shifted by -150.
        rect.SetAnchoredPosition({x + pivotShift, rect.AnchoredPosition().y});
        cell->OnPositionUpdated(width > 0 ? std::clamp(0.5f + x / width, 0.0f, 1.0f) : 0.5f);
    }
}

} // namespace engine
