return node "TimeTick" { TimeTick {} }
