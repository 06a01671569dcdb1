/*
 * Fills a notice with its colour, picture and words, then plays its whole stay as one sequence:
 * in, hold, out, back to the pool. Setup starts everything and nothing else has to end it, since
 * the sequence's completion hands the object back. The same object can then be set up again, so
 * Setup writes the picture, text and position afresh. OnCreate must have found the children before
 * that.
 */
#include "screens/widgets/IngredientNotification.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/utils/Pool.h"
#include "play/IngredientManager.h"

namespace morsel {
namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

void IngredientNotification::OnCreate()
{
    engine::Object& content = GetObject().Get("Content");
    m_contentRectTransform = &content.Rect();
    m_backgroundImage = &content.Require<engine::Image>();
    m_ingredientImage = &GetObject().Get<AddressableImage>("Content/IngredientImage");
    m_text = &GetObject().Get<engine::Label>("Content/Text");
}

void IngredientNotification::Setup(const std::string& ingredientId, IngredientType type,
                                   const std::string& description)
{
    // Without a manager the background keeps the colour it had.
    if (const IngredientManager* ingredients = IngredientManager::Instance())
        m_backgroundImage->SetColor(ingredients->GetColorForIngredientType(type));
    // Nothing shows where the picture goes until it has arrived.
    engine::Image& picture = m_ingredientImage->GetObject().Require<engine::Image>();
    picture.SetColor({1, 1, 1, 0});
    m_ingredientImage->Setup(ingredientId, AddressableType::INGREDIENT, [&picture] {
        picture.SetColor({1, 1, 1, 1});
    });
    m_text->SetText(description);

    engine::RectTransform& content = *m_contentRectTransform;
    engine::Tweens::Kill(content.GetObject());
    // A reused notice starts from the hidden side, wherever it last stood; its y is kept.
    content.SetAnchoredPosition({c_hiddenX, content.AnchoredPosition().y});
    // With the default duration of 2 the whole stay takes 0.2 + 2 + 0.2 = 2.4 s.
    engine::Tweens::CreateSequence()
        .Append(engine::Tweens::AnchorPosXTo(content, 0, kSlideSeconds).SetEase(engine::Ease::OutCubic))
        .AppendInterval(m_duration)
        .Append(
            engine::Tweens::AnchorPosXTo(content, c_hiddenX, kSlideSeconds).SetEase(engine::Ease::InCubic))
        .OnComplete([this] {
            if (Pool* pool = Pool::Instance())
                pool->PoolObject(*this);
        })
        .SetLink(*this);
}

} // namespace morsel
