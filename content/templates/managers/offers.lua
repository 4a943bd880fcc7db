-- Keeps the gifts that wait to be claimed, and shows them.
return node "OfferManager" { OfferManager { dontDestroyOnLoad = true } }
