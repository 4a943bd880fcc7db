return {
  SignIn = { en = "Sign in", ru = "Войти" },
  SignOut = { en = "Sign out", ru = "Выйти" },
  SignInTitle = { en = "Your account", ru = "Ваш аккаунт" },
  SignInText = {
    en = "Sign in to keep your progress with your account.",
    ru = "Войдите, чтобы хранить прогресс в своём аккаунте.",
  },
  SignInWith = { en = "Sign in with {0}", ru = "Войти через {0}" },
  StayGuest = { en = "Play as a guest", ru = "Играть как гость" },
  ErrorEnter = {
    en = "Signing in did not work. Please try again.",
    ru = "Не удалось войти. Попробуйте ещё раз.",
  },
}
